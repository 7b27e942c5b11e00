#include "onboarding/OnboardingTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Onboarding {

void RegisterOnboardingTypes(Engine::TypeRegistry& registry) { registry.Register<OnboardingSaveKey>(); }

} // namespace Vellgate::Onboarding
