#include "onboarding/OnboardingTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/CjOnboardingMapSpeechBubble.h"
#include "onboarding/FinishOnboardingTrigger.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Onboarding {

void RegisterOnboardingTypes(Engine::TypeRegistry& registry) {
    registry.Register<OnboardingSaveKey>();
    registry.Register<ICelebrateable>([](auto& t) { t.Name("ICelebrateable"); });
    registry.Register<AbstractCelebrationFlowBase>();
    registry.Register<FinishOnboardingTrigger>();
    registry.Register<CjOnboardingMapSpeechBubble>();
}

void RegisterOnboardingComponents(Engine::ComponentFactory& components) {
    components.Register<FinishOnboardingTrigger>();
    components.Register<CjOnboardingMapSpeechBubble>();
}

} // namespace Vellgate::Onboarding
