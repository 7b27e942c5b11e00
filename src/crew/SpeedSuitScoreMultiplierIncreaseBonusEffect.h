#pragma once
// A fraction added to the rate of the speed suit's score-boost steps.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class SpeedSuitScoreMultiplierIncreaseBonusEffect final : public BonusEffect<float> {
public:
    SpeedSuitScoreMultiplierIncreaseBonusEffect(float multiplierSpawnRateFractionalIncrease, std::string analyticsName)
        : BonusEffect(multiplierSpawnRateFractionalIncrease, std::move(analyticsName)) {}

    float multiplierSpawnRateFractionalIncrease() const { return value(); }
    std::string ToString() const override {
        return Text("Spawn +1 multipliers {0:P0} faster while speed juice is active", value());
    }
};

} // namespace Vellgate::Crew
