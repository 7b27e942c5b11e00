#include "economy/DailyGoalsParameterStore.h"

#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsReward.h"
#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::Economy {

bool DailyGoalsParameterStore::progressionLocked() const {
    return _progressionLockKey && !_progressionLockKey->completed();
}

void DailyGoalsParameterStore::Reflect(Engine::TypeBuilder<DailyGoalsParameterStore>& t) {
    t.Name("DailyGoalsParameterStore")
        .Field("_rewardParameters", &DailyGoalsParameterStore::_rewardParameters)
        .Field("_objectiveParameters", &DailyGoalsParameterStore::_objectiveParameters)
        .Field("_progressionLockKey", &DailyGoalsParameterStore::_progressionLockKey)
        .Field("_dayOneExcludes", &DailyGoalsParameterStore::_dayOneExcludes)
        .Field("_onboardingKey", &DailyGoalsParameterStore::_onboardingKey)
        .Field("_onboardingFactories", &DailyGoalsParameterStore::_onboardingFactories)
        .Field("_unlock", &DailyGoalsParameterStore::_unlock)
        .Field("dailyGoalsBreadcrumb", &DailyGoalsParameterStore::dailyGoalsBreadcrumb);
}

} // namespace Vellgate::Economy
