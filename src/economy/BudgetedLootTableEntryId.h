#pragma once
// Names one budgeted loot-table entry; a run lists the once-per-run
// milestone rewards it already gave.

#include <string>

namespace Vellgate::Economy {

struct BudgetedLootTableEntryId {
    std::string lootParametersName;
    std::string lootTableName;

    friend bool operator==(const BudgetedLootTableEntryId&, const BudgetedLootTableEntryId&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BudgetedLootTableEntryId")
            .Field("lootParametersName", &BudgetedLootTableEntryId::lootParametersName)
            .Field("lootTableName", &BudgetedLootTableEntryId::lootTableName);
    }
};

} // namespace Vellgate::Economy
