#pragma once
// The vault room: the one room object behind the room store, the rewards
// (its unlock) and the run (Upgrades::IVaultRoom: its milestone reward
// table at the current level), so all of them read the same level.
//
// Least form: locked or default presentation state; the hacking slots and
// power, the vault kinds and the stat lines join with the vaults.

#include "hideout/HideoutRoomOf.h"
#include "hideout/VaultRoomData.h"
#include "hideout/upgrades/IVaultRoom.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class VaultRoom final : public HideoutRoomOf<VaultRoomData>, public Upgrades::IVaultRoom {
public:
    VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data);

    std::string className() const override { return "VaultRoom"; }
    bool isUnlocked() const override { return HideoutRoom::isUnlocked(); }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override;
    const RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }

    static void Reflect(Engine::TypeBuilder<VaultRoom>& t);
};

} // namespace Vellgate::Hideout
