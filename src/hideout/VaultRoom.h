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
//
// Upgrade popup lines (titles looked up once, at construction): the base
// hacking power of a level; below the maximum level that line alone, at it
// also the extra slots. The large line announces what the next block of
// ten levels brings: levels 0-9 the rare vault, 10-19 an extra slot, 20-29
// the epic vault, 30-39 an extra slot, from 40 the legendary vault, and at
// the maximum level all vaults (a fixed value; asking it for a level's
// value is an invalid operation). The extra-slot value is "+{0}" with the
// slots gained over the ten levels before (from level 0).
//
// Least form: the level-up celebrations join with the vault screen.

#include "engine/reflect/Provider.h"
#include "hideout/BasicRoomStatModule.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IRoomUpgradeDataProvider.h"
#include "hideout/VaultRoomData.h"
#include "hideout/upgrades/IVaultRoom.h"

#include <array>
#include <functional>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

namespace Upgrades {
class IVaultService;
}

class VaultRoom final : public HideoutRoomOf<VaultRoomData>,
                        public Upgrades::IVaultRoom,
                        public IRoomUpgradeDataProvider {
public:
    using TextLookup = std::function<std::string(std::string_view key)>;

    static constexpr const char* BaseHackingTitle = "RoomUpgradeVaultBaseHacking";
    static constexpr const char* ExtraSlotTitle = "RoomUpgradeExtraSlot";
    static constexpr const char* SlotsTitle = "RoomUpgradeSlots";
    static constexpr const char* NewVaultTitle = "RoomUpgradeVaultNewVault";
    static constexpr const char* VaultsTitle = "RoomUpgradeVaults";
    static constexpr const char* AllVaults =
        "<sprite name=VaultTier2><sprite name=VaultTier3><sprite name=VaultTier4><sprite name=VaultTier5>";

    // texts: the text of a key (none: the key itself).
    VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data, TextLookup texts = {});

    std::string className() const override { return "VaultRoom"; }
    bool isUnlocked() const override { return HideoutRoom::isUnlocked(); }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override;
    int assigneeSlotsAvailable() const;
    int roomHackingPower() const;
    int maxAssigneeSlots() const;
    int GetLevelRequiredForSlots(int slots) const;
    const RoomEffectsStateKey* GetCurrentState() const override;

    std::vector<const IRoomStatModule*> statModules() const override;
    const IRoomStatModule* largeStatModule() const override;

    static void InitializeType(Engine::Provider<Upgrades::IVaultService> vaultService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultRoom>& t);

private:
    const VaultRoomUpgrade& UpgradeNear(int level) const;

    BasicRoomStatModule _baseHacking;
    BasicRoomStatModule _extraSlot;
    // Rare, epic and legendary vault.
    std::array<BasicRoomStatModule, 3> _newVaults;
    BasicRoomStatModule _allVaults;
};

} // namespace Vellgate::Hideout
