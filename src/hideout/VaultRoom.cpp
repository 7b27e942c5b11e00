/*
 * Answers what the vault room offers at its level: slots, hacking power, milestone table, popup
 * lines and presentation state. Values come from the upgrade record of a level; the popup modules
 * look theirs up when asked, through callbacks into the room. The vault service is shared by all
 * rooms through one static holder, which InitializeType fills and GetCurrentState reads.
 */
#include "hideout/VaultRoom.h"

#include "core/injection/LazyService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"

#include <algorithm>
#include <string>

namespace Vellgate::Hideout {

namespace {
Core::Injection::LazyService<Upgrades::IVaultService>& Vaults() {
    static Core::Injection::LazyService<Upgrades::IVaultService> vaults;
    return vaults;
}
} // namespace

namespace {
// An empty std::function tests false, and the key then stands in for its text.
std::string Text(const VaultRoom::TextLookup& texts, std::string_view key) {
    return texts ? texts(key) : std::string(key);
}

// The text is looked up once and captured, so the module gives the same value for every level.
BasicRoomStatModule NewVault(const VaultRoom::TextLookup& texts, const std::string& icon, std::string_view kind) {
    return BasicRoomStatModule(icon, Text(texts, VaultRoom::NewVaultTitle),
                               [value = Text(texts, kind)](int) { return value; });
}
} // namespace

// The value callbacks capture this and read the upgrades only when called, so the modules depend
// on this room object staying alive.
VaultRoom::VaultRoom(std::shared_ptr<RoomService> roomService, const VaultRoomData* data, TextLookup texts)
    : HideoutRoomOf(std::move(roomService), data, "VaultRoom"),
      _baseHacking(data->_baseHackingIcon, Text(texts, BaseHackingTitle),
                   [this](int level) { return std::to_string(UpgradeNear(level).roomHackingPower()); }),
      _extraSlot(
          data->_extraSlotIcon, Text(texts, ExtraSlotTitle),
          [this](int level) {
              // Level 25 is compared with level 15; with 4 and 3 slots there the text is "+1".
              // Below level 10 the comparison is with level 0.
              const int earlier = std::max(0, level - 10);
              return "+" + std::to_string(UpgradeNear(level).assigneeSlotAvailable() -
                                          UpgradeNear(earlier).assigneeSlotAvailable());
          },
          std::to_string(data->_upgrades.empty() ? 0 : data->_upgrades.back().assigneeSlotAvailable()),
          Text(texts, SlotsTitle)),
      _newVaults{NewVault(texts, data->_rareVaultIcon, "VaultTier3"),
                 NewVault(texts, data->_epicVaultIcon, "VaultTier4"),
                 NewVault(texts, data->_legendaryVaultIcon, "VaultTier5")},
      _allVaults(
          data->_maxLevelVaultIcon, Text(texts, VaultsTitle),
          [](int) -> std::string {
              throw Engine::InvalidOperationError("The all-vaults line has no value per level.");
          },
          std::string(AllVaults)) {
    Load();
}

// With a maximum of 40, level 50 reads record 40 and level -3 reads record 0. Needs at least one
// upgrade record.
const VaultRoomUpgrade& VaultRoom::UpgradeNear(int level) const {
    // The popup asks for the levels the room has; any other reads its nearest.
    return upgrades()[static_cast<std::size_t>(std::clamp(level, 0, maxLevel()))];
}

std::vector<const IRoomStatModule*> VaultRoom::statModules() const {
    if (currentLevel() >= maxLevel()) return {&_baseHacking, &_extraSlot};
    return {&_baseHacking};
}

const IRoomStatModule* VaultRoom::largeStatModule() const {
    if (currentLevel() >= maxLevel()) return &_allVaults;
    // Blocks of ten levels: rare vault, extra slot, epic vault, extra slot, legendary vault.
    const std::array<const IRoomStatModule*, 5> blocks = {&_newVaults[0], &_extraSlot, &_newVaults[1], &_extraSlot,
                                                          &_newVaults[2]};
    // Integer division picks the block: level 27 gives 2, the epic vault. The clamp keeps levels
    // from 50 up on the last entry. The array is local, but the pointers in it lead to members and
    // stay valid after the return.
    return blocks[static_cast<std::size_t>(std::clamp(currentLevel() / 10, 0, 4))];
}

// Null when the room has no current upgrade; the two getters below answer 0 in that case.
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

// Searches upwards for an exact match. With slot counts 1, 1, 3 by level, asking for 1 gives 0,
// for 3 gives 2, and for 2 gives -1.
int VaultRoom::GetLevelRequiredForSlots(int slots) const {
    for (std::size_t level = 0; level < upgrades().size(); ++level)
        if (upgrades()[level].assigneeSlotAvailable() == slots) return static_cast<int>(level);
    return -1;
}

const RoomEffectsStateKey* VaultRoom::GetCurrentState() const {
    // Tested first, so a locked room does not call on the vault service at all.
    if (!isUnlocked()) return data().lockedStateKey();
    Upgrades::IVaultService* vaults = Vaults().TryGet();
    // This query also makes the service process its active vault, so it is more than a plain read.
    const Upgrades::IVault* vault = vaults ? vaults->ProcessActiveVault() : nullptr;
    if (!vault) return data().defaultStateKey();
    return vault->packetsLeftToOpen() <= 0 ? data().vaultReadyKey() : data().vaultOpeningKey();
}

void VaultRoom::InitializeType(Engine::Provider<Upgrades::IVaultService> vaultService) {
    // Replaces the whole holder, so nothing kept from an earlier provider remains.
    Vaults() = {std::move(vaultService), nullptr};
}

// The holder is static and would otherwise carry one test's provider into the next.
void VaultRoom::ResetTypeForTests() { Vaults() = {}; }

void VaultRoom::Reflect(Engine::TypeBuilder<VaultRoom>& t) {
    t.Name("VaultRoom")
        .Implements<Economy::IUnlock>()
        .Implements<Upgrades::IVaultRoom>()
        .Method("InitializeType", &VaultRoom::InitializeType);
}

} // namespace Vellgate::Hideout
