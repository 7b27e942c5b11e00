#pragma once
// The vault kinds a vault room's milestone table can award, read from its
// vault rewards (VaultInRunLootParameters; other loot is skipped), kinds
// compared by number:
// - lowest awardable: the smallest kind among all the table's loot, from
//   Tier6 down (Tier6 without vault loot; a kind above Tier6 never lowers it);
// - highest awardable: the largest among all its loot, from Tier1 up;
// - highest purchasable: the largest among the loot a roll can give now,
//   from Tier1 up.
// A room without a table answers as a table without vault loot.

#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Hideout::Upgrades {
class IVaultRoom;
}

namespace Vellgate::Hideout::Vaults {

Upgrades::VaultType GetLowestAwardableVaultType(const Upgrades::IVaultRoom& room);
Upgrades::VaultType GetHighestAwardableVaultType(const Upgrades::IVaultRoom& room);
Upgrades::VaultType GetHighestPurchasableVaultType(const Upgrades::IVaultRoom& room);

} // namespace Vellgate::Hideout::Vaults
