#pragma once
// The coin bag's added multiplication level (0.5 makes a bag of 20 pay 30),
// also added to the milestones' in-run currency payouts.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class CoinBagMultiplierBonusEffect final : public BonusEffect<float> {
public:
    CoinBagMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : BonusEffect(multiplierFractionalIncrease, std::move(analyticsName)) {}

    float multiplierFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Coin bag multiplier: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
