/*
 * Builds Flash's story from reflected designer data: two characters and two dialog keys go to the
 * inherited Story helper, which returns the sequence.
 */
#include "onboarding/FlashCharacterOnboardingData.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSequence.h"

namespace Vellgate::Onboarding {

std::shared_ptr<OnboardingSequence> FlashCharacterOnboardingData::MakeSequence() const {
    // The first pair is the opening speaker and the dialogs follow in spoken order. The strings
    // repeat the field names registered in Reflect, so rename both together.
    return Story({_flashCharacter, "_flashCharacter"}, {_jetCharacter, "_jetCharacter"},
                 {&_flashFirstDialog, &_jetResponseDialog});
}

void FlashCharacterOnboardingData::Reflect(Engine::TypeBuilder<FlashCharacterOnboardingData>& t) {
    t.Name("FlashCharacterOnboardingData")
        .Base<CharacterOnboardingData>()
        .Field("_flashCharacter", &FlashCharacterOnboardingData::_flashCharacter)
        .Field("_jetCharacter", &FlashCharacterOnboardingData::_jetCharacter)
        .Field("_flashFirstDialog", &FlashCharacterOnboardingData::_flashFirstDialog)
        .Field("_jetResponseDialog", &FlashCharacterOnboardingData::_jetResponseDialog);
}

} // namespace Vellgate::Onboarding
