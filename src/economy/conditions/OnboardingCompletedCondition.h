#pragma once
// Fulfilled when its onboarding step is completed. Without a step it is
// false and logs that once. Text form: step name + " onboarding completed".

#include "economy/conditions/FaultReportingCondition.h"

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Economy::Conditions {

class OnboardingCompletedCondition final : public FaultReportingCondition {
public:
    Onboarding::OnboardingSaveKey* _onboarding = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<OnboardingCompletedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
