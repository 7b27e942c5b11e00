/*
 * Fills two registries from fixed lists: the type registry learns how each type is described, and
 * the component factory learns which of them can be placed on objects. The second list is a subset
 * of the first, so a new component belongs in both functions, while a plain record belongs in the
 * first alone.
 */
#include "onboarding/OnboardingTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/CharacterOnboardingData.h"
#include "onboarding/CjOnboardingMapSpeechBubble.h"
#include "onboarding/FinishOnboardingTrigger.h"
#include "onboarding/FlashCharacterOnboardingData.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/KikoCharacterOnboardingData.h"
#include "onboarding/MegaCorpOnboardingBackground.h"
#include "onboarding/OnboardingBackground.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "onboarding/WrenCharacterOnboardingData.h"
#include "onboarding/ZolaCharacterOnboardingData.h"

namespace Vellgate::Onboarding {

// Types registered without an argument bring their own description, as OnboardingSaveKey does with
// its static Reflect.
void RegisterOnboardingTypes(Engine::TypeRegistry& registry) {
    // Its description also publishes InitializeType, the method through which the keys get their
    // save game.
    registry.Register<OnboardingSaveKey>();
    // The description is given inline and holds just the name.
    registry.Register<ICelebrateable>([](auto& t) { t.Name("ICelebrateable"); });
    registry.Register<AbstractCelebrationFlowBase>();
    registry.Register<FinishOnboardingTrigger>();
    registry.Register<CjOnboardingMapSpeechBubble>();
    registry.Register<OnboardingBackground>();
    registry.Register<MegaCorpOnboardingBackground>();
    registry.Register<CharacterOnboardingData>();
    registry.Register<WrenCharacterOnboardingData>();
    registry.Register<KikoCharacterOnboardingData>();
    registry.Register<FlashCharacterOnboardingData>();
    registry.Register<ZolaCharacterOnboardingData>();
    registry.Register<StoryOnboardingPopup>();
}

// The save key, the celebration types and the character data are not added here; they are known to
// the type registry only.
void RegisterOnboardingComponents(Engine::ComponentFactory& components) {
    components.Register<FinishOnboardingTrigger>();
    components.Register<CjOnboardingMapSpeechBubble>();
    components.Register<OnboardingBackground>();
    components.Register<MegaCorpOnboardingBackground>();
    components.Register<StoryOnboardingPopup>();
}

} // namespace Vellgate::Onboarding
