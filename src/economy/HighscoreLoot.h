#pragma once
// The reward kind of the highscore celebration: its amount is the new
// score. Paying it pays nothing; the celebration submits the score. Its
// flow is the high-score celebration flow.

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class HighscoreLoot final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view) override { return loot; }
};

} // namespace Vellgate::Economy
