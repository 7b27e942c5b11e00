#pragma once
// A score multiplier bonus that always counts.

#include "crew/ScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class PermanentScoreMultiplierBonusEffect final : public ScoreMultiplierBonusEffect {
public:
    using ScoreMultiplierBonusEffect::ScoreMultiplierBonusEffect;
};

} // namespace Vellgate::Crew
