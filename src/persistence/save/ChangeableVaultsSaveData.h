/*
 * Gives the vault service its stored record through an interface, so the service does not depend
 * on the save classes. The collections come back as mutable references and can be edited in place.
 * The active vault comes back const and has to be replaced through its setter, which keeps the
 * change time in step with it.
 */
#pragma once
// The vault service's view of its record (IHideoutVaultSaveData). Setting
// activeVault also stamps activeVaultStateLastChanged with the current UTC
// time of the game's time provider (see SaveTime, which fails when none is
// installed).

#include "hideout/upgrades/IHideoutVaultSaveData.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/VaultsSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableVaultsSaveData final : public ChangeableData<VaultsSaveData>,
                                       public Hideout::Upgrades::IHideoutVaultSaveData {
public:
    bool additionalSlotPurchased() const override { return _data->additionalSlotPurchased; }
    void setAdditionalSlotPurchased(bool value) override { _data->additionalSlotPurchased = value; }
    bool firstRobotUnlockUnseen() const override { return _data->firstRobotUnlockUnseen; }
    void setFirstRobotUnlockUnseen(bool value) override { _data->firstRobotUnlockUnseen = value; }
    // Edits through this reference change the record at once, without a setter call; the setter is
    // for replacing the whole collection.
    OwnedVaults& ownedVaults() override { return _data->ownedVaults; }
    void setOwnedVaults(OwnedVaults value) override { _data->ownedVaults = std::move(value); }
    VaultTypes& previouslyOwnedVaults() override { return _data->previouslyOwnedVaults; }
    void setPreviouslyOwnedVaults(VaultTypes value) override { _data->previouslyOwnedVaults = std::move(value); }
    // Stored apart from additionalSlotPurchased: setting one of the two flags leaves the other as
    // it is.
    bool hasBoughtAdditionalSlot() const override { return _data->hasBoughtAdditionalSlot; }
    void setHasBoughtAdditionalSlot(bool value) override { _data->hasBoughtAdditionalSlot = value; }
    SlotIndexes& assigneeSlotIndeces() override { return _data->assigneeSlotIndeces; }
    void setAssigneeSlotIndeces(SlotIndexes value) override { _data->assigneeSlotIndeces = std::move(value); }
    // To alter the vault, copy this value, change the copy and pass it to setActiveVault; a change
    // made any other way would miss the time stamp.
    const std::optional<VaultState>& activeVault() const override { return _data->activeVault; }
    void setActiveVault(std::optional<VaultState> value) override;
    // Has no setter in this class, since setActiveVault writes it. Clearing the vault or storing
    // an equal state again moves this time too.
    Engine::DateTime activeVaultStateLastChanged() const { return _data->activeVaultStateLastChanged; }
    bool hasPickedUpFirstVault() const override { return _data->hasPickedUpFirstVault; }
    void setHasPickedUpFirstVault(bool value) override { _data->hasPickedUpFirstVault = value; }
};

} // namespace Vellgate::Persistence::Save
