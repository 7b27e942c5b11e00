#pragma once
// The run's score multiplier bonus, a fraction (0.1 adds 10 %): the run's
// multiplier is (base + score boost) x (1 + S), S summed over this kind and
// all its kinds (permanent, per talent point, airborne, lane, powerup).
// Built only through those.
//
// Its display value is the whole configured fraction, whatever a
// conditional kind's condition says at the moment.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierBonusEffect : public BonusEffect<float> {
public:
    ScoreMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName)
        : BonusEffect(multiplierFractionalIncrease, std::move(analyticsName)) {}

    float multiplierFractionalIncrease() const { return value(); }
    float AccumulatedDisplayEffectWith(float other) const override { return other + value(); }
    std::string ToString() const override { return Text("Score multiplier: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
