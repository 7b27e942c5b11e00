#include "hideout/VaultRoom.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"

namespace Vellgate::Hideout {

namespace {
Core::Injection::LazyService<Upgrades::IVaultService>& Vaults() {
    static Core::Injection::LazyService<Upgrades::IVaultService> vaults;
    return vaults;
}
} // namespace

VaultRoom::VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data)
    : HideoutRoomOf(std::move(roomService), data, "VaultRoom") {
    Load();
}

Economy::BudgetedLootTable* VaultRoom::milestoneRewardLootTable() const {
    const VaultRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? upgrade->milestoneRewardLootTable() : nullptr;
}

int VaultRoom::assigneeSlotsAvailable() const {
    const VaultRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? upgrade->assigneeSlotAvailable() : 0;
}

int VaultRoom::roomHackingPower() const {
    const VaultRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? upgrade->roomHackingPower() : 0;
}

int VaultRoom::maxAssigneeSlots() const { return upgrades().empty() ? 0 : upgrades().back().assigneeSlotAvailable(); }

int VaultRoom::GetLevelRequiredForSlots(int slots) const {
    for (std::size_t level = 0; level < upgrades().size(); ++level)
        if (upgrades()[level].assigneeSlotAvailable() == slots) return static_cast<int>(level);
    return -1;
}

const RoomEffectsStateKey* VaultRoom::GetCurrentState() const {
    if (!isUnlocked()) return data().lockedStateKey();
    Upgrades::IVaultService* vaults = Vaults().TryGet();
    const Upgrades::IVault* vault = vaults ? vaults->ProcessActiveVault() : nullptr;
    if (!vault) return data().defaultStateKey();
    return vault->packetsLeftToOpen() <= 0 ? data().vaultReadyKey() : data().vaultOpeningKey();
}

void VaultRoom::InitializeType(Engine::Provider<Upgrades::IVaultService> vaultService) {
    Vaults() = {std::move(vaultService), nullptr};
}

void VaultRoom::ResetTypeForTests() { Vaults() = {}; }

void VaultRoom::Reflect(Engine::TypeBuilder<VaultRoom>& t) {
    t.Name("VaultRoom")
        .Implements<Economy::IUnlock>()
        .Implements<Upgrades::IVaultRoom>()
        .Method("InitializeType", &VaultRoom::InitializeType);
}

} // namespace Vellgate::Hideout
