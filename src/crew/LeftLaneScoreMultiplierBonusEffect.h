#pragma once
// A score multiplier bonus while the runner is in the left lane.

#include "crew/LaneScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class LeftLaneScoreMultiplierBonusEffect final : public LaneScoreMultiplierBonusEffect {
public:
    LeftLaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : LaneScoreMultiplierBonusEffect(multiplierFractionalIncrease, BonusEffectLanes::Left,
                                         std::move(analyticsName)) {}
};

} // namespace Vellgate::Crew
