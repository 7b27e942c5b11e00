/*
 * Gives the still backdrop its reflected name and its Behaviour base, and reflects no fields.
 */
#include "onboarding/OnboardingBackground.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Onboarding {

void OnboardingBackground::Reflect(Engine::TypeBuilder<OnboardingBackground>& t) {
    t.Name("OnboardingBackground").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Onboarding
