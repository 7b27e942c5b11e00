/*
 * Answers the lock and unlock questions of the daily goals' design data and rejects a badly filled
 * asset when it is loaded. Reflect hooks CheckLoaded into loading, which lets the goals service
 * rely on enough goals for the reward slots. The remaining references are optional, and the two
 * query methods treat a missing one as no lock or no condition.
 */
#include "economy/DailyGoalsParameterStore.h"

#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsReward.h"
#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <algorithm>
#include <string>

namespace Vellgate::Economy {

bool DailyGoalsParameterStore::progressionLocked() const {
    return _progressionLockKey && !_progressionLockKey->completed();
}

Conditions::ICondition* DailyGoalsParameterStore::unlockCondition() const {
    // The returned pointer does not own the condition, so it must not be deleted or outlive its
    // owner.
    return _unlockCondition ? _unlockCondition->condition().get() : nullptr;
}

void DailyGoalsParameterStore::CheckLoaded(const DailyGoalsParameterStore& store) {
    // Checked first, because the slot count below is read through this pointer.
    if (!store._rewardParameters) throw Engine::InvalidDataError("_rewardParameters: is not set");
    // The message carries the zero-based position, so the third entry is reported as entry 2.
    for (std::size_t i = 0; i < store._objectiveParameters.size(); ++i)
        if (!store._objectiveParameters[i])
            throw Engine::InvalidDataError("_objectiveParameters: entry " + std::to_string(i) + " names no goal");
    // Each claim pays the next slot, so a day with fewer goals than slots
    // never pays the last ones and never reaches the all-claimable slide-in.
    // The very first day goes without the day-one exclusions.
    std::size_t firstDay = 0;
    // Counts goals of the set that are not excluded; an exclusion naming a goal outside the set
    // changes nothing. With 6 goals and 2 of them excluded, firstDay is 4.
    for (const DailyGoalsObjectiveFactory* goal : store._objectiveParameters)
        if (std::find(store._dayOneExcludes.begin(), store._dayOneExcludes.end(), goal) == store._dayOneExcludes.end())
            ++firstDay;
    const std::size_t slots = store._rewardParameters->slots().size();
    // More goals than slots are allowed, fewer are not: 4 first-day goals pass with 4 slots and
    // throw with 5. Later days use the whole set, which is at least as large, so this one
    // comparison covers them too.
    if (firstDay < slots)
        throw Engine::InvalidDataError("_objectiveParameters: holds " + std::to_string(firstDay) +
                                       " goals for the first day (without _dayOneExcludes) for " +
                                       std::to_string(slots) + " reward slots; every slot needs a goal");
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
        .Field("dailyGoalsBreadcrumb", &DailyGoalsParameterStore::dailyGoalsBreadcrumb)
        .LoadCheck(&DailyGoalsParameterStore::CheckLoaded);
}

} // namespace Vellgate::Economy
