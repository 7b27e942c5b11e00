#pragma once
// Coins per second added to the shield's base rate; a positive rate makes a
// shield in a normal run collect coins while it lasts.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class ShieldCoinCollectionBonusEffect final : public BonusEffect<float> {
public:
    ShieldCoinCollectionBonusEffect(float coinsPerSecond, std::string analyticsName)
        : BonusEffect(coinsPerSecond, std::move(analyticsName)) {}

    float coinsPerSecond() const { return value(); }
    std::string ToString() const override { return Text("Gain +{0} coins per second while shield is active", value()); }
};

} // namespace Vellgate::Crew
