#pragma once
// A weighted table of rewards whose amounts derive from a budget: each
// entry takes its share of the budget and converts it into its kind, or
// rolls its nested table with that share. Rolls pick with replacement by
// weight among the entries included in rolls (LootTableRolls).
//
// availableLoot is walked, not built: VisitAvailableLoot calls visit for
// each kind a roll could give, in order, and stops when visit answers false.
//
// Fails: a table asset that nests itself, directly or through others, is
// refused at load (InvalidDataError naming its file and the entry). A loop
// built in code is still caught when walked: it is logged as an error
// naming the table and its nesting entry gives nothing.

#include "economy/BudgetedLootTableEntry.h"
#include "economy/IConditionalLoot.h"
#include "economy/Loot.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class BudgetedLootTable : public IConditionalLoot {
public:
    using Filter = std::function<bool(const BudgetedLootTableEntry&)>;

    std::vector<BudgetedLootTableEntry> _entries;

    const std::vector<BudgetedLootTableEntry>& entries() const { return _entries; }
    const std::string& serializableId() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    std::vector<LootParameters*> allLoot() const;
    bool VisitAvailableLoot(const std::function<bool(LootParameters&)>& visit) const;
    std::vector<Loot> Roll(int budget, int rollCount) const;
    std::vector<Loot> Roll(int budget, const Filter& filterPredicate, float budgetFactorFactor, int rollCount) const;
    std::vector<const BudgetedLootTableEntry*> RollForLootEntry() const;
    std::vector<const BudgetedLootTableEntry*> RollForLootEntry(const Filter& filterPredicate) const;
    bool allowedToPayout() const override;
    BudgetedLootTable& ImportLootEntries(std::vector<BudgetedLootTableEntry> newEntries);

    // True (with an error log) while this table is already being walked.
    bool EnterWalk() const;
    void LeaveWalk() const { _walking = false; }

    // Throws InvalidDataError when one of the table's entries leads back to it.
    static void CheckNesting(const BudgetedLootTable& table);

    static void Reflect(Engine::TypeBuilder<BudgetedLootTable>& t);

private:
    std::vector<Loot> RollCandidates(int budget, const Filter* filter, int rollCount) const;

    std::string _name;
    mutable bool _walking = false;
};

} // namespace Vellgate::Economy
