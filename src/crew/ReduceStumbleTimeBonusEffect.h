#pragma once
// The fraction by which the runner's danger time after a stumble is
// shortened. GetStumbleTime is the danger time a stumble takes:
// (1 - min(cap, summed reductions)) x the danger time, both from the
// runner's movement data; the full time without a service.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class IBonusEffectService;

class ReduceStumbleTimeBonusEffect final : public BonusEffect<float> {
public:
    ReduceStumbleTimeBonusEffect(float stumbleTimeFractionalReduction, std::string analyticsName)
        : BonusEffect(stumbleTimeFractionalReduction, std::move(analyticsName)) {}

    float stumbleTimeFractionalReduction() const { return value(); }
    std::string ToString() const override { return Text("Stumble time: -{0:P0}", value()); }

    static float GetStumbleTime(const IBonusEffectService* bonusEffectService, float dangerRecoverTime,
                                float dangerRecoveryTimeReductionCap);
};

} // namespace Vellgate::Crew
