#pragma once
// The fraction of a finished normal run's coins that it earns again as
// bonus coins. Built only through its per-talent-point kind.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class CoinMultiplierBonusEffect : public BonusEffect<float> {
public:
    CoinMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : BonusEffect(multiplierFractionalIncrease, std::move(analyticsName)) {}

    float multiplierFractionalIncrease() const { return value(); }
    std::string ToString() const override {
        return Text("Coin multiplier bonus: +{0:P0} (Increases with talents)", value());
    }
};

} // namespace Vellgate::Crew
