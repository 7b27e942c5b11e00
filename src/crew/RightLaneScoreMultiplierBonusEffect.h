#pragma once
// A score multiplier bonus while the runner is in the right lane.

#include "crew/LaneScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class RightLaneScoreMultiplierBonusEffect final : public LaneScoreMultiplierBonusEffect {
public:
    RightLaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : LaneScoreMultiplierBonusEffect(multiplierFractionalIncrease, BonusEffectLanes::Right,
                                         std::move(analyticsName)) {}
};

} // namespace Vellgate::Crew
