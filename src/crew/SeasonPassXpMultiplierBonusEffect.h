#pragma once
// Added to the season pass's XP multiplier. Also the base of the
// per-talent-point kind.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class SeasonPassXpMultiplierBonusEffect : public BonusEffect<float> {
public:
    SeasonPassXpMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : BonusEffect(multiplierFractionalIncrease, std::move(analyticsName)) {}

    float multiplierFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("XP multiplier bonus: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
