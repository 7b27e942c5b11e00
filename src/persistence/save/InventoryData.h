#pragma once
// Currencies, owned items and new-item badges (user-data key "inventoryData").

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct InventoryData {
    Engine::OrderedMap<std::string, int> currencies;
    Engine::OrderedMap<std::string, int> ownedItems;
    int shieldCharges = 0;
    Engine::OrderedSet<std::string> newItems;

    static void Reflect(Engine::TypeBuilder<InventoryData>& t);
};

} // namespace Vellgate::Persistence::Save
