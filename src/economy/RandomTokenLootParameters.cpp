/*
 * Forwards rolling and paying to RandomLootRoll, with the recorded kind kept in this object
 * between calls.
 */
#include "economy/RandomTokenLootParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/Loot.h"
#include "economy/RandomLootRoll.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

LootParameters* RandomTokenLootParameters::RollLoot() {
    return RandomLootRoll::Roll(_lootTable, _fallbackParameters, _previouslyRolledLoot);
}

// Only the amount is taken from loot: an amount of 5 is paid as 5 of the recorded kind, whatever
// kind loot itself carries.
std::optional<Loot> RandomTokenLootParameters::Payout(const Loot& loot, std::string_view source) {
    return RandomLootRoll::Pay(_lootTable, _fallbackParameters, _previouslyRolledLoot, loot, source);
}

void RandomTokenLootParameters::Reflect(Engine::TypeBuilder<RandomTokenLootParameters>& t) {
    t.Name("RandomTokenLootParameters")
        .Base<LootParameters>()
        .Field("_lootTable", &RandomTokenLootParameters::_lootTable)
        .Field("_fallbackParameters", &RandomTokenLootParameters::_fallbackParameters);
}

} // namespace Vellgate::Economy
