#pragma once
// A talent: a score multiplier bonus in one lane (the left, centre or right lane kind by
// _lane). Any other lane fails with an ArgumentOutOfRangeError on "_lane", "_lane is not supported".

#include "crew/LaneScoreMultiplierWrapperOf.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class LaneScoreMultiplierTalent final : public LaneScoreMultiplierWrapperOf<Talent, LaneScoreMultiplierTalent> {
public:
    static constexpr std::string_view ClassId = "LaneScoreMultiplierTalent";
    static constexpr std::string_view LaneErrorParameter = "_lane";
    static constexpr std::string_view LaneErrorMessage = "_lane is not supported";
};

} // namespace Vellgate::Crew
