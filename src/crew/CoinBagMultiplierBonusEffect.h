#pragma once
// A bonus-effect kind read by the pickups and powerups: the coin bag's added
// multiplication level (0.5 makes a bag of 20 pay 30).

#include <string_view>

namespace Vellgate::Crew {

class CoinBagMultiplierBonusEffect {
public:
    static constexpr std::string_view effectType = "CoinBagMultiplierBonusEffect";
};

} // namespace Vellgate::Crew
