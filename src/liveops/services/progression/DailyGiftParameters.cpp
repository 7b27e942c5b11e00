/*
 * Registers the daily gift's designer fields by name with the type builder.
 */
#include "liveops/services/progression/DailyGiftParameters.h"

#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::LiveOps::Progression {

// The member pointers are null by default and DailyGiftSystem tests each before use, so an asset
// may leave one unset.
void DailyGiftParameters::Reflect(Engine::TypeBuilder<DailyGiftParameters>& t) {
    t.Name("DailyGiftParameters")
        .Field("dailyGoalsSaveKey", &DailyGiftParameters::dailyGoalsSaveKey)
        .Field("unlock", &DailyGiftParameters::unlock)
        .Field("unlockCondition", &DailyGiftParameters::unlockCondition);
}

} // namespace Vellgate::LiveOps::Progression
