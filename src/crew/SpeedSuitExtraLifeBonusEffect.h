#pragma once
// Hits the speed suit absorbs beyond its first.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class SpeedSuitExtraLifeBonusEffect final : public BonusEffect<int> {
public:
    SpeedSuitExtraLifeBonusEffect(int extraLives, std::string analyticsName)
        : BonusEffect(extraLives, std::move(analyticsName)) {}

    int extraLives() const { return value(); }
    std::string ToString() const override { return Text("Speed Suit Extra Lives: +{0}", value()); }
};

} // namespace Vellgate::Crew
