#pragma once
// A bonus-effect kind read by the powerups: obstacle hits the drone ride
// survives beyond its first.

#include <string_view>

namespace Vellgate::Crew {

class DroneRideExtraLifeBonusEffect {
public:
    static constexpr std::string_view effectType = "DroneRideExtraLifeBonusEffect";
};

} // namespace Vellgate::Crew
