#pragma once
// A marker: the score-multiplier reward its feature grants itself; paying it
// only answers the loot for the celebration.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class ScoreMultiplierLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<ScoreMultiplierLootParameters>& t);
};

} // namespace Vellgate::Economy
