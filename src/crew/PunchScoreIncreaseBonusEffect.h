#pragma once
// The fraction by which the score of a demolished obstacle grows.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class PunchScoreIncreaseBonusEffect final : public BonusEffect<float> {
public:
    PunchScoreIncreaseBonusEffect(float punchScoreFractionalIncrease, std::string analyticsName)
        : BonusEffect(punchScoreFractionalIncrease, std::move(analyticsName)) {}

    float punchScoreFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Punching score increase: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
