#pragma once
// A bonus-effect kind read by the pickups and powerups: the chance that a spawned
// token is worth 2.

#include <string_view>

namespace Vellgate::Crew {

class DoubleTokenChanceBonusEffect {
public:
    static constexpr std::string_view effectType = "DoubleTokenChanceBonusEffect";
};

} // namespace Vellgate::Crew
