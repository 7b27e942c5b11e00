#pragma once
// One entry of a budgeted loot table: a reward kind (or, without one, a
// nested table), its weight and its share of the budget with a random
// spread. The budget share becomes an amount through the value conversion
// handed in by InitializeType.
//
// Fails: a reward that comes out below 1 (a budget of 0, say) is logged
// and skipped instead of ending the roll; a random kind in an entry is
// logged as unsupported and paid like any kind.

#include "engine/reflect/Provider.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class BudgetedLootTable;
class IValueConversion;
class Loot;
class LootParameters;

class BudgetedLootTableEntry {
public:
    BudgetedLootTableEntry() = default;
    BudgetedLootTableEntry(LootParameters* lootParameters, float budgetFactor, float weight, float variance,
                           BudgetedLootTable* lootTable)
        : _lootParameters(lootParameters), _lootTable(lootTable), _weight(weight), _budgetFactor(budgetFactor),
          _budgetVariance(variance) {}

    LootParameters* _lootParameters = nullptr;
    BudgetedLootTable* _lootTable = nullptr;
    float _weight = 1.0f;
    float _budgetFactor = 1.0f;
    float _budgetVariance = 0.0f;

    LootParameters* lootParameters() const { return _lootParameters; }
    BudgetedLootTable* lootTable() const { return _lootTable; }
    float weight() const { return _weight; }
    bool includeInRoll() const;
    std::optional<Loot> GetLoot(int budget) const;

    static bool CanBePaidOut(const BudgetedLootTableEntry& entry) { return entry.includeInRoll(); }

    static void InitializeType(Engine::Provider<IValueConversion> conversion);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<BudgetedLootTableEntry>& t);

private:
    float DrawShare() const;
};

} // namespace Vellgate::Economy
