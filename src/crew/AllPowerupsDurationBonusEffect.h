#pragma once
// A fraction added to every duration powerup's duration factor.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class AllPowerupsDurationBonusEffect final : public BonusEffect<float> {
public:
    AllPowerupsDurationBonusEffect(float durationFractionalIncrease, std::string analyticsName)
        : BonusEffect(durationFractionalIncrease, std::move(analyticsName)) {}

    float durationFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Duration for all powerups: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
