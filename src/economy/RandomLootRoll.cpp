/*
 * Turns a loot table into one reward kind and pays loot as that kind. The state is the caller's
 * recorded pointer: Roll replaces it on each call, while Pay fills it only while it is null.
 */
#include "economy/RandomLootRoll.h"

#include "economy/BudgetedLootTable.h"
#include "economy/BudgetedLootTableEntry.h"
#include "economy/Loot.h"

namespace Vellgate::Economy {

LootParameters* RandomLootRoll::Roll(BudgetedLootTable* table, LootParameters* fallback, LootParameters*& recorded) {
    LootParameters* rolled = nullptr;
    if (table) {
        const auto picked = table->RollForLootEntry();
        // An empty pick, a null first entry and an entry without parameters all leave rolled null,
        // which selects the fallback.
        if (!picked.empty() && picked.front()) rolled = picked.front()->lootParameters();
    }
    recorded = rolled ? rolled : fallback;
    return recorded;
}

std::optional<Loot> RandomLootRoll::Pay(BudgetedLootTable* table, LootParameters* fallback, LootParameters*& recorded,
                                        const Loot& loot, std::string_view source) {
    if (!recorded) Roll(table, fallback, recorded);
    return Loot(recorded, loot.amount()).Payout(source);
}

} // namespace Vellgate::Economy
