#pragma once
// A bonus-effect kind read by the pickups and powerups: a factor added to every
// powerup's duration.

#include <string_view>

namespace Vellgate::Crew {

class AllPowerupsDurationBonusEffect {
public:
    static constexpr std::string_view effectType = "AllPowerupsDurationBonusEffect";
};

} // namespace Vellgate::Crew
