#pragma once
// A bonus-effect kind read by the run: its summed value is a fraction;
// the score multiplier grows by this fraction (0.1 adds 10 %).

#include <string_view>

namespace Vellgate::Crew {

class ScoreMultiplierBonusEffect {
public:
    static constexpr std::string_view effectType = "ScoreMultiplierBonusEffect";
};

} // namespace Vellgate::Crew
