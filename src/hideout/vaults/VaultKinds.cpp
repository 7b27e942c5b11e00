/*
 * Scans the loot of a room's milestone reward table and folds the vault kinds it meets into a
 * minimum or a maximum. The starting kind is also the answer when nothing matches, so a caller
 * cannot tell a table without vault loot from one that really holds that kind.
 */
#include "hideout/vaults/VaultKinds.h"

#include "economy/BudgetedLootTable.h"
#include "economy/VaultInRunLootParameters.h"
#include "hideout/upgrades/IVaultRoom.h"

#include <algorithm>

namespace Vellgate::Hideout::Vaults {

using Upgrades::VaultType;

namespace {
// Gives null for loot of another class and for a null pointer, so the loops need no separate null
// test.
const Economy::VaultInRunLootParameters* AsVault(const Economy::LootParameters* loot) {
    return dynamic_cast<const Economy::VaultInRunLootParameters*>(loot);
}
} // namespace

VaultType GetLowestAwardableVaultType(const Upgrades::IVaultRoom& room) {
    // With Tier5 and then Tier3 in the table this goes from Tier6 to Tier5 to Tier3.
    VaultType lowest = VaultType::Tier6;
    if (const Economy::BudgetedLootTable* table = room.milestoneRewardLootTable())
        for (const Economy::LootParameters* loot : table->allLoot())
            if (const auto* vault = AsVault(loot)) lowest = std::min(lowest, vault->vaultType);
    return lowest;
}

VaultType GetHighestAwardableVaultType(const Upgrades::IVaultRoom& room) {
    VaultType highest = VaultType::Tier1;
    if (const Economy::BudgetedLootTable* table = room.milestoneRewardLootTable())
        for (const Economy::LootParameters* loot : table->allLoot())
            if (const auto* vault = AsVault(loot)) highest = std::max(highest, vault->vaultType);
    return highest;
}

VaultType GetHighestPurchasableVaultType(const Upgrades::IVaultRoom& room) {
    VaultType highest = VaultType::Tier1;
    if (const Economy::BudgetedLootTable* table = room.milestoneRewardLootTable())
        table->VisitAvailableLoot([&](Economy::LootParameters& loot) {
            if (const auto* vault = AsVault(&loot)) highest = std::max(highest, vault->vaultType);
            return true;
        });
    return highest;
}

} // namespace Vellgate::Hideout::Vaults
