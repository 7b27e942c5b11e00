/*
 * Payout answers with a copy of the loot it was given, whatever the source, so the amount stays
 * unchanged and the result is never empty.
 */
#include "economy/ChallengeMedalLootParameters.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

std::optional<Loot> ChallengeMedalLootParameters::Payout(const Loot& loot, std::string_view) { return loot; }

void ChallengeMedalLootParameters::Reflect(Engine::TypeBuilder<ChallengeMedalLootParameters>& t) {
    t.Name("ChallengeMedalLootParameters").Base<LootParameters>().Field("_flow", &ChallengeMedalLootParameters::_flow);
}

} // namespace Vellgate::Economy
