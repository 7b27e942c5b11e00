/*
 * Registers the reward with its celebration flow and answers a payout with the loot it was given.
 */
#include "economy/ScoreMultiplierLootParameters.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

// Changes no state and ignores the source. The optional is filled, so the caller sees a payout
// that took place.
std::optional<Loot> ScoreMultiplierLootParameters::Payout(const Loot& loot, std::string_view) { return loot; }

void ScoreMultiplierLootParameters::Reflect(Engine::TypeBuilder<ScoreMultiplierLootParameters>& t) {
    t.Name("ScoreMultiplierLootParameters")
        .Base<LootParameters>()
        .Field("_celebrationFlow", &ScoreMultiplierLootParameters::_celebrationFlow);
}

} // namespace Vellgate::Economy
