#pragma once
// The daily goals' designer data: the reward slots, the goal set in
// display order, the goals left out of a save's very first day, the
// onboarding goals (never locked), the progression and onboarding keys,
// the feature's unlock, the condition that unlocks it, and its badge.
//
// Fails: every load checks it (CheckLoaded: InvalidDataError naming the
// field): the reward slots are set, every goal of the set is one, and the
// first day (the set without the day-one exclusions) has a goal for every
// reward slot.

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::Economy::Conditions {
class ConditionDataAsset;
class ICondition;
} // namespace Vellgate::Economy::Conditions

namespace Vellgate::Economy {

class DailyGoalsObjectiveFactory;
class DailyGoalsRewardParameters;
class UnlockAsset;

class DailyGoalsParameterStore {
public:
    DailyGoalsRewardParameters* _rewardParameters = nullptr;
    std::vector<DailyGoalsObjectiveFactory*> _objectiveParameters;
    Onboarding::OnboardingSaveKey* _progressionLockKey = nullptr;
    std::vector<DailyGoalsObjectiveFactory*> _dayOneExcludes;
    Onboarding::OnboardingSaveKey* _onboardingKey = nullptr;
    std::vector<DailyGoalsObjectiveFactory*> _onboardingFactories;
    UnlockAsset* _unlock = nullptr;
    Conditions::ConditionDataAsset* _unlockCondition = nullptr;
    UI::Menu::BreadcrumbAsset* dailyGoalsBreadcrumb = nullptr;

    // True while the progression key's step is not completed (never without a key).
    bool progressionLocked() const;
    // The condition inside _unlockCondition; null without one.
    Conditions::ICondition* unlockCondition() const;

    static void CheckLoaded(const DailyGoalsParameterStore& store);
    static void Reflect(Engine::TypeBuilder<DailyGoalsParameterStore>& t);
};

} // namespace Vellgate::Economy
