#pragma once
// The owned items of the save's inventory as the upgrades read them:
// owning a tier is its id counted above 0. The inventory raises
// onAddedOwnedItem after every add and onRemovedOwnedItem after a remove
// that found the item. Persistence::Save::Inventory answers it.

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace Vellgate::Hideout::Upgrades {

class IUpgradeInventory {
public:
    virtual ~IUpgradeInventory() = default;
    virtual bool HasItem(std::string_view id) const = 0;
    virtual void AddItem(std::string_view id, int amount) = 0;
    virtual Engine::EventView<const std::string&> onAddedOwnedItem() = 0;
    virtual Engine::EventView<const std::string&> onRemovedOwnedItem() = 0;
};

} // namespace Vellgate::Hideout::Upgrades
