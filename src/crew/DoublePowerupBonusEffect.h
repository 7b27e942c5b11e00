#pragma once
// The chance that a powerup pickup also starts a second, random powerup.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class DoublePowerupBonusEffect final : public BonusEffect<float> {
public:
    DoublePowerupBonusEffect(float chanceToDoublePowerup, std::string analyticsName)
        : BonusEffect(chanceToDoublePowerup, std::move(analyticsName)) {}

    float chanceToDoublePowerup() const { return value(); }
    std::string ToString() const override { return Text("Chance to get double powerups: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
