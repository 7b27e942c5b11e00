#pragma once
// Names one budgeted loot-table entry; a run lists the once-per-run
// milestone rewards it already gave.

#include <string>

namespace Vellgate::Economy {

class BudgetedLootTableEntry;

struct BudgetedLootTableEntryId {
    std::string lootParametersName;
    std::string lootTableName;

    // The id of an entry: its kind's id, else its nested table's id (the
    // other name stays empty). Defined with the loot tables.
    static BudgetedLootTableEntryId From(const BudgetedLootTableEntry& sourceEntry);
    // Exact comparison with the entry's kind id, else its table id; false
    // for an entry with neither.
    bool Matches(const BudgetedLootTableEntry& entry) const;

    friend bool operator==(const BudgetedLootTableEntryId&, const BudgetedLootTableEntryId&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BudgetedLootTableEntryId")
            .Field("lootParametersName", &BudgetedLootTableEntryId::lootParametersName)
            .Field("lootTableName", &BudgetedLootTableEntryId::lootTableName);
    }
};

} // namespace Vellgate::Economy
