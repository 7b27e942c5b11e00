#pragma once
// A bonus-effect kind read by the run: its summed value is a whole number of levels added to the meta score multiplier.

#include <string_view>

namespace Vellgate::Crew {

class ScoreMultiplierAdditiveBonusEffect {
public:
    static constexpr std::string_view effectType = "ScoreMultiplierAdditiveBonusEffect";
};

} // namespace Vellgate::Crew
