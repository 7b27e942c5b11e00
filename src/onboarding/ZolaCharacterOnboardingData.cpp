/*
 * Builds the Zola story from two characters and three dialog keys through the inherited Story
 * call, and registers those five fields for reflection.
 */
#include "onboarding/ZolaCharacterOnboardingData.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSequence.h"

namespace Vellgate::Onboarding {

std::shared_ptr<OnboardingSequence> ZolaCharacterOnboardingData::MakeSequence() const {
    // Jet is the first pair because Jet opens, although the story is named for Zola; the keys then
    // alternate Jet, Zola, Jet. The last argument replaces the default animation.
    return Story({_jetCharacter, "_jetCharacter"}, {_zolaCharacter, "_zolaCharacter"},
                 {&_jetFirstDialog, &_zolaResponseDialog, &_jetSecondDialog},
                 UI::Presentation::CharacterAnimation::Still);
}

void ZolaCharacterOnboardingData::Reflect(Engine::TypeBuilder<ZolaCharacterOnboardingData>& t) {
    t.Name("ZolaCharacterOnboardingData")
        .Base<CharacterOnboardingData>()
        .Field("_jetCharacter", &ZolaCharacterOnboardingData::_jetCharacter)
        .Field("_zolaCharacter", &ZolaCharacterOnboardingData::_zolaCharacter)
        .Field("_jetFirstDialog", &ZolaCharacterOnboardingData::_jetFirstDialog)
        .Field("_zolaResponseDialog", &ZolaCharacterOnboardingData::_zolaResponseDialog)
        .Field("_jetSecondDialog", &ZolaCharacterOnboardingData::_jetSecondDialog);
}

} // namespace Vellgate::Onboarding
