#pragma once
// Obstacle hits the drone ride survives beyond its first.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class DroneRideExtraLifeBonusEffect final : public BonusEffect<int> {
public:
    DroneRideExtraLifeBonusEffect(int extraLives, std::string analyticsName)
        : BonusEffect(extraLives, std::move(analyticsName)) {}

    int extraLives() const { return value(); }
    std::string ToString() const override { return Text("Drone Ride Extra Lives: +{0}", value()); }
};

} // namespace Vellgate::Crew
