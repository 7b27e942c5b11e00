#pragma once
// A bonus-effect kind read by the powerups: hits the speed suit absorbs beyond its first.

#include <string_view>

namespace Vellgate::Crew {

class SpeedSuitExtraLifeBonusEffect {
public:
    static constexpr std::string_view effectType = "SpeedSuitExtraLifeBonusEffect";
};

} // namespace Vellgate::Crew
