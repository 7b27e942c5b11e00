#pragma once
// The fraction added to the rewards of hideout missions when they are
// generated or recalculated.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class MissionRewardBonusEffect final : public BonusEffect<float> {
public:
    MissionRewardBonusEffect(float missionRewardFractionalIncrease, std::string analyticsName)
        : BonusEffect(missionRewardFractionalIncrease, std::move(analyticsName)) {}

    float missionRewardFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Mission rewards: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
