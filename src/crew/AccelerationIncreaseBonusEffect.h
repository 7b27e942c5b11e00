#pragma once
// The bonus effect that speeds up the run's speed schedule: a fraction
// (0.2 makes every speed step come 20 % sooner).

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class AccelerationIncreaseBonusEffect final : public BonusEffect<float> {
public:
    AccelerationIncreaseBonusEffect(float accelerationFractionalIncrease, std::string analyticsName)
        : BonusEffect(accelerationFractionalIncrease, std::move(analyticsName)) {}

    float accelerationFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Acceleration in run: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
