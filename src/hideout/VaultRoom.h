#pragma once
// The vault room: the one room object behind the room store, the rewards
// (its unlock), the run (Upgrades::IVaultRoom: its milestone reward table
// at the current level) and the vault service (its slots and base hacking
// power at the current level), so all of them read the same level.
//
// maxAssigneeSlots is the last level's slot count (the vault service sizes
// its slots by it). GetLevelRequiredForSlots answers the lowest level with
// exactly that many slots, −1 when none has. ApplyLevel logs a level
// outside the room's levels ("Attempted to apply invalid level '{0}'").
//
// Presentation state: locked while the room is; otherwise, after the vault
// service brought the active vault up to date, the default state without
// an active vault, the ready state once it has no packets left and the
// opening state while it has. The vault service comes through
// InitializeType; without one the room shows its default state.
//
// The vault kinds its milestone table awards are read in the vault
// library (Vaults::VaultKinds), which sees the economy's loot.

#include "engine/reflect/Provider.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/VaultRoomData.h"
#include "hideout/upgrades/IVaultRoom.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

namespace Upgrades {
class IVaultService;
}

class VaultRoom final : public HideoutRoomOf<VaultRoomData>, public Upgrades::IVaultRoom {
public:
    VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data);

    std::string className() const override { return "VaultRoom"; }
    bool isUnlocked() const override { return HideoutRoom::isUnlocked(); }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override;
    int assigneeSlotsAvailable() const;
    int roomHackingPower() const;
    int maxAssigneeSlots() const;
    int GetLevelRequiredForSlots(int slots) const;
    const RoomEffectsStateKey* GetCurrentState() const override;

    static void InitializeType(Engine::Provider<Upgrades::IVaultService> vaultService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultRoom>& t);
};

} // namespace Vellgate::Hideout
