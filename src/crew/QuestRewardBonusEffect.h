#pragma once
// The bonus effect that raises micro-mission rewards: its summed value is
// the fraction added to a mission's reward budget.

#include <string_view>

namespace Vellgate::Crew {

class QuestRewardBonusEffect {
public:
    static constexpr std::string_view effectType = "QuestRewardBonusEffect";
};

} // namespace Vellgate::Crew
