/*
 * Connects a template's call to a saved onboarding step through the key bound in the reflected
 * data.
 */
#include "onboarding/FinishOnboardingTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Onboarding {

void FinishOnboardingTrigger::Trigger() {
    // Without a bound key the call does nothing.
    if (_key) _key->setCompleted(true);
}

void FinishOnboardingTrigger::Reflect(Engine::TypeBuilder<FinishOnboardingTrigger>& t) {
    t.Name("FinishOnboardingTrigger")
        .Base<Engine::Behaviour>()
        .Field("_key", &FinishOnboardingTrigger::_key)
        .Method("Trigger", &FinishOnboardingTrigger::Trigger);
}

} // namespace Vellgate::Onboarding
