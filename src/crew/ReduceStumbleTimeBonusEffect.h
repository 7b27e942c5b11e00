#pragma once
// The bonus effect that shortens the runner's danger time after a stumble:
// its summed value is a fraction of the time taken off, capped by the
// movement data.

#include "crew/IBonusEffectService.h"

#include <algorithm>
#include <string_view>

namespace Vellgate::Crew {

class ReduceStumbleTimeBonusEffect {
public:
    static constexpr std::string_view effectType = "ReduceStumbleTimeBonusEffect";

    // (1 - min(cap, summed reductions)) x the data's danger time; the full
    // time without a service.
    static float GetStumbleTime(const IBonusEffectService* bonusEffectService, float dangerRecoverTime,
                                float dangerRecoveryTimeReductionCap) {
        const float reduction =
            bonusEffectService ? bonusEffectService->GetAccumulativeEffect<ReduceStumbleTimeBonusEffect, float>()
                               : 0.0f;
        return (1.0f - std::min(dangerRecoveryTimeReductionCap, reduction)) * dangerRecoverTime;
    }
};

} // namespace Vellgate::Crew
