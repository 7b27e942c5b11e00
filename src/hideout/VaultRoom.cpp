#include "hideout/VaultRoom.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

VaultRoom::VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data)
    : HideoutRoomOf(std::move(roomService), data, "VaultRoom") {
    Load();
}

Economy::BudgetedLootTable* VaultRoom::milestoneRewardLootTable() const {
    const VaultRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? upgrade->milestoneRewardLootTable() : nullptr;
}

void VaultRoom::Reflect(Engine::TypeBuilder<VaultRoom>& t) {
    t.Name("VaultRoom").Implements<Economy::IUnlock>().Implements<Upgrades::IVaultRoom>();
}

} // namespace Vellgate::Hideout
