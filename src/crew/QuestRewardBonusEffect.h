#pragma once
// The fraction added to a micro mission's reward budget (stored as the
// mission's applied bonus).

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class QuestRewardBonusEffect final : public BonusEffect<float> {
public:
    QuestRewardBonusEffect(float questRewardIncreaseFraction, std::string analyticsName)
        : BonusEffect(questRewardIncreaseFraction, std::move(analyticsName)) {}

    float questRewardIncreaseFraction() const { return value(); }
    std::string ToString() const override { return Text("Quest Reward: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
