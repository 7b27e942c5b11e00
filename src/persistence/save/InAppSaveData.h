#pragma once
// Real-money purchase history and counts (user-data key "inAppSaveData").

#include "engine/base/OrderedMap.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct InAppSaveData {
    Engine::OrderedMap<std::string, std::string> purchaseHistory;
    int consumablePurchaseCount = 0;
    int nonConsumablePurchaseCount = 0;
    int restoredPurchaseCount = 0;

    static void Reflect(Engine::TypeBuilder<InAppSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
