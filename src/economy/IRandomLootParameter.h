#pragma once
// A reward kind that stands for a random pick from a table; views show the
// kind it last resolved into.

namespace Vellgate::Economy {

class BudgetedLootTable;
class LootParameters;

class IRandomLootParameter {
public:
    virtual ~IRandomLootParameter() = default;
    virtual BudgetedLootTable* lootTable() const = 0;
    virtual LootParameters* previouslyRolledLoot() const = 0;
};

} // namespace Vellgate::Economy
