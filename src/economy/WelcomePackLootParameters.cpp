/*
 * Pays a bundle by calling the Payout of its listed loots one after another, then returns the
 * pack's own loot unchanged.
 */
#include "economy/WelcomePackLootParameters.h"

#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

std::optional<Loot> WelcomePackLootParameters::Payout(const Loot& loot, std::string_view source) {
    // Results are discarded, so a loot that returns nothing does not stop those after it.
    for (const Loot& listed : _loot)
        (void)listed.Payout(source);
    return loot;
}

void WelcomePackLootParameters::Reflect(Engine::TypeBuilder<WelcomePackLootParameters>& t) {
    t.Name("WelcomePackLootParameters")
        .Base<LootParameters>()
        .Field("_flow", &WelcomePackLootParameters::_flow)
        .Field("_loot", &WelcomePackLootParameters::_loot);
}

} // namespace Vellgate::Economy
