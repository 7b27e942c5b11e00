#pragma once
// One vault kind's data: the reward kinds that stand for it in the run and
// in menus, the loot table it holds, how many rolls an opening makes, its
// size in packets, its loot budget and how it is bought.
//
// RollLoot: the budget is (vault-reward bonus + 1) x _budget in single
// precision, rounded half to even; the roll count is drawn from
// _rollCountMin to _rollCountMax, both included. The list may be empty
// (the vault service refuses to open on it). RollSingleLoot rolls once
// and answers the first loot.
//
// The bonus-effect service comes through InitializeType; without it the
// bonus is 0.
//
// Fails: RollSingleLoot on an empty roll, and either roll without a loot
// table, raise InvalidDataError naming the kind.

#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/Provider.h"
#include "hideout/upgrades/VaultPriceType.h"
#include "hideout/upgrades/VaultType.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Economy {
class BudgetedLootTable;
class BudgetedLootTableEntry;
class VaultInRunLootParameters;
class VaultLootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::Hideout::Vaults {

using Upgrades::VaultPriceType;
using Upgrades::VaultType;

class VaultParameters final {
public:
    VaultType _type = VaultType::Tier1;
    Economy::VaultInRunLootParameters* _inRunlootVault = nullptr;
    Economy::VaultLootParameters* _lootVault = nullptr;
    Economy::BudgetedLootTable* _lootTable = nullptr;
    int _rollCountMin = 1;
    int _rollCountMax = 1;
    int _packetsToOpen = 0;
    int _budget = 0;
    VaultPriceType _purchasePriceType = VaultPriceType::None;
    Economy::CurrencyItem _purchasePrice;

    VaultType type() const { return _type; }
    Economy::VaultInRunLootParameters* inRunLootVault() const { return _inRunlootVault; }
    Economy::VaultLootParameters* lootVault() const { return _lootVault; }
    Economy::BudgetedLootTable* lootTable() const { return _lootTable; }
    int packetsToOpen() const { return _packetsToOpen; }
    int budget() const { return _budget; }
    const Economy::CurrencyItem& purchasePrice() const { return _purchasePrice; }
    VaultPriceType purchasePriceType() const { return _purchasePriceType; }
    bool purchasePriceIsCurrency() const { return _purchasePriceType == VaultPriceType::Currency; }
    // A fresh draw at every read.
    int rollCount() const;
    // The budget a roll uses now.
    int RollBudget() const;

    std::vector<Economy::Loot> RollLoot() const;
    Economy::Loot RollSingleLoot() const;
    // Overwrites the roll range, size, budget and price, then the table's
    // entries.
    Economy::BudgetedLootTable& ImportData(int minRoll, int maxRoll, int packets, int budget, VaultPriceType priceType,
                                           Economy::CurrencyItem price,
                                           std::vector<Economy::BudgetedLootTableEntry> lootEntries);

    static void InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultParameters>& t);

private:
    Economy::BudgetedLootTable& table() const;
};

} // namespace Vellgate::Hideout::Vaults
