#pragma once
// A bonus-effect kind read by the run: its summed value is a fraction; a finished run earns this fraction of its coins
// again as bonus coins.

#include <string_view>

namespace Vellgate::Crew {

class CoinMultiplierBonusEffect {
public:
    static constexpr std::string_view effectType = "CoinMultiplierBonusEffect";
};

} // namespace Vellgate::Crew
