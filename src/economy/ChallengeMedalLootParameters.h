#pragma once
// A marker: a challenge medal its event grants itself; paying it only
// answers the loot for the celebration.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class ChallengeMedalLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<ChallengeMedalLootParameters>& t);
};

} // namespace Vellgate::Economy
