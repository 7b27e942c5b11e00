/*
 * Reports whether the onboarding step in the _onboarding field is completed. The step belongs to
 * the instance, so there is no InitializeType here.
 */
#include "economy/conditions/OnboardingCompletedCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Economy::Conditions {

bool OnboardingCompletedCondition::isFulfilled() const {
    if (!_onboarding) return Fault("OnboardingCompletedCondition has no onboarding step");
    return _onboarding->completed();
}

std::string OnboardingCompletedCondition::ToString() const {
    // Unlike isFulfilled, the text form does not report a missing step; it puts "?" in place of
    // the name.
    return (_onboarding ? _onboarding->name() : std::string("?")) + " onboarding completed";
}

void OnboardingCompletedCondition::Reflect(Engine::TypeBuilder<OnboardingCompletedCondition>& t) {
    t.Name("OnboardingCompletedCondition")
        .Base<FaultReportingCondition>()
        .Field("_onboarding", &OnboardingCompletedCondition::_onboarding);
}

} // namespace Vellgate::Economy::Conditions
