#include "onboarding/OnboardingTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/CelebrationPopup.h"
#include "onboarding/ChallengeMedalCelebrationFlow.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Onboarding {

void RegisterOnboardingTypes(Engine::TypeRegistry& registry) {
    registry.Register<OnboardingSaveKey>();
    registry.Register<ICelebrateable>([](auto& t) { t.Name("ICelebrateable"); });
    registry.Register<AbstractCelebrationFlowBase>();
    registry.Register<ChallengeMedalCelebrationFlow>();
    registry.Register<CelebrationPopup>();
}

void RegisterOnboardingComponents(Engine::ComponentFactory& components) { components.Register<CelebrationPopup>(); }

} // namespace Vellgate::Onboarding
