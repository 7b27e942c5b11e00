#include "economy/DailyGoalsParameterStore.h"

#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsReward.h"
#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::Economy {

bool DailyGoalsParameterStore::progressionLocked() const {
    return _progressionLockKey && !_progressionLockKey->completed();
}

Conditions::ICondition* DailyGoalsParameterStore::unlockCondition() const {
    return _unlockCondition ? _unlockCondition->condition().get() : nullptr;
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
        .Field("_unlockCondition", &DailyGoalsParameterStore::_unlockCondition)
        .Field("dailyGoalsBreadcrumb", &DailyGoalsParameterStore::dailyGoalsBreadcrumb);
}

} // namespace Vellgate::Economy
