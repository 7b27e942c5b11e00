#pragma once
// A bonus-effect kind read by the pickups and powerups: added to the chance that a
// spawned coin becomes a five-coin.

#include <string_view>

namespace Vellgate::Crew {

class CoinUpgradeBonusEffect {
public:
    static constexpr std::string_view effectType = "CoinUpgradeBonusEffect";
};

} // namespace Vellgate::Crew
