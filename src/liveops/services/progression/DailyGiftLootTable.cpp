/*
 * Picks a weekday's budget and makes one budgeted roll with it, answering none when there is
 * nothing to pay.
 */
#include "liveops/services/progression/DailyGiftLootTable.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::LiveOps::Progression {

// With five budgets, weekday 6 clamps to 4 and uses the fifth; a negative weekday uses the first.
// The empty check comes first because there would be no last index to clamp to.
std::optional<int> DailyGiftLootTable::BudgetOf(int weekday) const {
    if (budgets.empty()) return std::nullopt;
    const int last = static_cast<int>(budgets.size()) - 1;
    return budgets[static_cast<std::size_t>(std::clamp(weekday, 0, last))];
}

std::optional<Economy::Loot> DailyGiftLootTable::Roll(int weekday) const {
    const std::optional<int> budget = BudgetOf(weekday);
    if (!budget) return std::nullopt;
    std::vector<Economy::Loot> rolled = BudgetedLootTable::Roll(*budget, 1);
    // A rolled loot without parameters counts as nothing rolled.
    if (rolled.empty() || !rolled.front().parameters()) return std::nullopt;
    return rolled.front();
}

void DailyGiftLootTable::Reflect(Engine::TypeBuilder<DailyGiftLootTable>& t) {
    t.Name("DailyGiftLootTable").Base<Economy::BudgetedLootTable>().Field("budgets", &DailyGiftLootTable::budgets);
}

} // namespace Vellgate::LiveOps::Progression
