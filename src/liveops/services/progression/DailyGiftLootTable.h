#pragma once
// The daily gift's budgeted loot table with a roll budget per weekday
// (budgets, index 0 Monday ... 6 Sunday; a weekday past the end uses the
// last budget). Roll(weekday) is one roll of the table with that budget.
//
// Fails: Roll answers none (nothing rolled) for a table without budgets
// or entries that may pay; the caller logs it.

#include "economy/BudgetedLootTable.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class DailyGiftLootTable final : public Economy::BudgetedLootTable {
public:
    std::vector<int> budgets;

    // The budget of the weekday, its index clamped to the array; none
    // without budgets.
    std::optional<int> BudgetOf(int weekday) const;
    std::optional<Economy::Loot> Roll(int weekday) const;
    // Designer tooling: replaces the budgets.
    void ImportBudget(std::vector<int> newBudgets) { budgets = std::move(newBudgets); }

    static void Reflect(Engine::TypeBuilder<DailyGiftLootTable>& t);
};

} // namespace Vellgate::LiveOps::Progression
