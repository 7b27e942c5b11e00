#pragma once
// The roll both random reward kinds share: one pick from the table, the
// fallback kind when the pick gives nothing, recorded on the asset so that
// later payouts pay the same kind again without a new roll.

#include <optional>
#include <string_view>

namespace Vellgate::Economy {

class BudgetedLootTable;
class Loot;
class LootParameters;

class RandomLootRoll {
public:
    RandomLootRoll() = delete;

    // Rolls and records a kind in recorded; returns it.
    static LootParameters* Roll(BudgetedLootTable* table, LootParameters* fallback, LootParameters*& recorded);
    // Pays the recorded kind (rolled first when none is recorded) with
    // loot's amount and the caller's source; answers what that payout does.
    static std::optional<Loot> Pay(BudgetedLootTable* table, LootParameters* fallback, LootParameters*& recorded,
                                   const Loot& loot, std::string_view source);
};

} // namespace Vellgate::Economy
