#pragma once
// The daily gift's designer data: the onboarding step every gift's payout
// marks completed (the daily goals wait for it), the unlock whose key says
// whether the feature is unlocked, and the condition that unlocks it.

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class UnlockAsset;
namespace Conditions {
class ConditionDataAsset;
}
} // namespace Vellgate::Economy
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::LiveOps::Progression {

class DailyGiftParameters {
public:
    Onboarding::OnboardingSaveKey* dailyGoalsSaveKey = nullptr;
    Economy::UnlockAsset* unlock = nullptr;
    Economy::Conditions::ConditionDataAsset* unlockCondition = nullptr;

    static void Reflect(Engine::TypeBuilder<DailyGiftParameters>& t);
};

} // namespace Vellgate::LiveOps::Progression
