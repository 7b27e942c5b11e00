#pragma once
// Whole levels added to the meta score multiplier.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierAdditiveBonusEffect final : public BonusEffect<int> {
public:
    ScoreMultiplierAdditiveBonusEffect(int scoreMultiplierAddend, std::string analyticsName)
        : BonusEffect(scoreMultiplierAddend, std::move(analyticsName)) {}

    int scoreMultiplierAddend() const { return value(); }
    std::string ToString() const override { return Text("Score multiplier: +{0}", value()); }
};

} // namespace Vellgate::Crew
