#pragma once
// The bonus effect that raises the rewards of hideout missions: its summed
// value is the fraction added to a mission's reward budgets when it is
// generated, and the multiplier its rewards are recalculated to when the
// effect changes.

#include <string_view>

namespace Vellgate::Crew {

class MissionRewardBonusEffect {
public:
    static constexpr std::string_view effectType = "MissionRewardBonusEffect";
};

} // namespace Vellgate::Crew
