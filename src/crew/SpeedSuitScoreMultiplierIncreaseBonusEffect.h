#pragma once
// A bonus-effect kind read by the powerups: a factor added to the rate of the speed suit's score-boost steps.

#include <string_view>

namespace Vellgate::Crew {

class SpeedSuitScoreMultiplierIncreaseBonusEffect {
public:
    static constexpr std::string_view effectType = "SpeedSuitScoreMultiplierIncreaseBonusEffect";
};

} // namespace Vellgate::Crew
