/*
 * Hands this asset's table, fallback and recorded kind to RandomLootRoll, so RollLoot and Payout
 * work on one shared result.
 */
#include "economy/RandomRobotBlueprintLootParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/Loot.h"
#include "economy/RandomLootRoll.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Rolls again even when a kind is already recorded; the new kind replaces it and is what later
// payouts pay.
LootParameters* RandomRobotBlueprintLootParameters::RollLoot() {
    return RandomLootRoll::Roll(_lootTable, _fallbackParameters, _previouslyRolledLoot);
}

std::optional<Loot> RandomRobotBlueprintLootParameters::Payout(const Loot& loot, std::string_view source) {
    return RandomLootRoll::Pay(_lootTable, _fallbackParameters, _previouslyRolledLoot, loot, source);
}

// _previouslyRolledLoot is not registered, so reflection knows the table and the fallback but not
// the rolled kind.
void RandomRobotBlueprintLootParameters::Reflect(Engine::TypeBuilder<RandomRobotBlueprintLootParameters>& t) {
    t.Name("RandomRobotBlueprintLootParameters")
        .Base<RobotBlueprintLootParameters>()
        .Field("_lootTable", &RandomRobotBlueprintLootParameters::_lootTable)
        .Field("_fallbackParameters", &RandomRobotBlueprintLootParameters::_fallbackParameters);
}

} // namespace Vellgate::Economy
