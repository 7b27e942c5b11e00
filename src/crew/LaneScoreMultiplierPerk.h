#pragma once
// A perk: a score multiplier bonus in one lane (the left, centre or right lane kind by
// _lane). Any other lane fails with an ArgumentOutOfRangeError of no parameter, with the
// error kind's own message.

#include "crew/LaneScoreMultiplierWrapperOf.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class LaneScoreMultiplierPerk final : public LaneScoreMultiplierWrapperOf<Perk, LaneScoreMultiplierPerk> {
public:
    static constexpr std::string_view ClassId = "LaneScoreMultiplierPerk";
    static constexpr std::string_view LaneErrorParameter = "";
    static constexpr std::string_view LaneErrorMessage = "";
};

} // namespace Vellgate::Crew
