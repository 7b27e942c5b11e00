#pragma once
// Added to the chance that a coin spawned in a normal run becomes a
// five-coin.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class CoinUpgradeBonusEffect final : public BonusEffect<float> {
public:
    CoinUpgradeBonusEffect(float chanceToUpgradeCoins, std::string analyticsName)
        : BonusEffect(chanceToUpgradeCoins, std::move(analyticsName)) {}

    float chanceToUpgradeCoins() const { return value(); }
    std::string ToString() const override { return Text("Chance to upgrade coins in run: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
