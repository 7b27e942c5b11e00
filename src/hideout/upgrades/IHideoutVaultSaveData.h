#pragma once
// What the vault service needs of the save: owned vaults, the vault being
// hacked and the hacking slots. Collections are handed out by reference
// and may be null until the service creates them.

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "hideout/upgrades/VaultState.h"
#include "hideout/upgrades/VaultType.h"

#include <optional>
#include <string>

namespace Vellgate::Hideout::Upgrades {

class IHideoutVaultSaveData {
public:
    using OwnedVaults = std::optional<Engine::OrderedMap<VaultType, int>>;
    using VaultTypes = std::optional<Engine::OrderedSet<VaultType>>;
    using SlotIndexes = std::optional<Engine::OrderedMap<std::string, int>>;

    virtual ~IHideoutVaultSaveData() = default;
    virtual bool additionalSlotPurchased() const = 0;
    virtual void setAdditionalSlotPurchased(bool value) = 0;
    virtual bool firstRobotUnlockUnseen() const = 0;
    virtual void setFirstRobotUnlockUnseen(bool value) = 0;
    virtual OwnedVaults& ownedVaults() = 0;
    virtual void setOwnedVaults(OwnedVaults value) = 0;
    virtual VaultTypes& previouslyOwnedVaults() = 0;
    virtual void setPreviouslyOwnedVaults(VaultTypes value) = 0;
    virtual bool hasBoughtAdditionalSlot() const = 0;
    virtual void setHasBoughtAdditionalSlot(bool value) = 0;
    virtual SlotIndexes& assigneeSlotIndeces() = 0;
    virtual void setAssigneeSlotIndeces(SlotIndexes value) = 0;
    virtual const std::optional<VaultState>& activeVault() const = 0;
    // Also stamps the time of the change.
    virtual void setActiveVault(std::optional<VaultState> value) = 0;
    virtual bool hasPickedUpFirstVault() const = 0;
    virtual void setHasPickedUpFirstVault(bool value) = 0;
};

} // namespace Vellgate::Hideout::Upgrades
