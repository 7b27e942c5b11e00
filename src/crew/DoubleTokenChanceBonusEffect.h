#pragma once
// The chance that a spawned token is worth 2.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class DoubleTokenChanceBonusEffect final : public BonusEffect<float> {
public:
    DoubleTokenChanceBonusEffect(float chanceToDoubleToken, std::string analyticsName)
        : BonusEffect(chanceToDoubleToken, std::move(analyticsName)) {}

    float chanceToDoubleToken() const { return value(); }
    std::string ToString() const override { return Text("Chance for double token: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
