/*
 * Shortens the danger time after a stumble by the summed bonus reductions, up to a cap.
 */
#include "crew/ReduceStumbleTimeBonusEffect.h"

#include "crew/IBonusEffectService.h"

#include <algorithm>

namespace Vellgate::Crew {

float ReduceStumbleTimeBonusEffect::GetStumbleTime(const IBonusEffectService* bonusEffectService,
                                                   float dangerRecoverTime, float dangerRecoveryTimeReductionCap) {
    const float reduction =
        bonusEffectService ? bonusEffectService->GetAccumulativeEffect<ReduceStumbleTimeBonusEffect, float>() : 0.0f;
    // With reductions of 0.7, a cap of 0.5 and 4 seconds, the result is (1 - 0.5) x 4 = 2 seconds.
    return (1.0f - std::min(dangerRecoveryTimeReductionCap, reduction)) * dangerRecoverTime;
}

} // namespace Vellgate::Crew
