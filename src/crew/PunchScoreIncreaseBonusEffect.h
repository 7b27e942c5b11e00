#pragma once
// A bonus-effect kind read by the run: its summed value is a fraction;
// the score of a demolished obstacle grows by this fraction.

#include <string_view>

namespace Vellgate::Crew {

class PunchScoreIncreaseBonusEffect {
public:
    static constexpr std::string_view effectType = "PunchScoreIncreaseBonusEffect";
};

} // namespace Vellgate::Crew
