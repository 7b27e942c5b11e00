#pragma once
// A bonus-effect kind read by the powerup pickups: the chance that a
// pickup also starts a second, random powerup.

#include <string_view>

namespace Vellgate::Crew {

class DoublePowerupBonusEffect {
public:
    static constexpr std::string_view effectType = "DoublePowerupBonusEffect";
};

} // namespace Vellgate::Crew
