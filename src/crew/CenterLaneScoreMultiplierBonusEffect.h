#pragma once
// A score multiplier bonus while the runner is in the center lane.

#include "crew/LaneScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class CenterLaneScoreMultiplierBonusEffect final : public LaneScoreMultiplierBonusEffect {
public:
    CenterLaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : LaneScoreMultiplierBonusEffect(multiplierFractionalIncrease, BonusEffectLanes::Center,
                                         std::move(analyticsName)) {}
};

} // namespace Vellgate::Crew
