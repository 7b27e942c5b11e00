/*
 * Builds Kiko's story from reflected designer data: the right and left characters and three dialog
 * keys go to the inherited Story helper, which returns the sequence.
 */
#include "onboarding/KikoCharacterOnboardingData.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSequence.h"

namespace Vellgate::Onboarding {

std::shared_ptr<OnboardingSequence> KikoCharacterOnboardingData::MakeSequence() const {
    // The list order is the spoken order: Kiko, Jet, then Kiko again. The strings repeat the field
    // names registered in Reflect, so rename both together.
    return Story({_rightCharacter, "_rightCharacter"}, {_leftCharacter, "_leftCharacter"},
                 {&_kikoFirstDialog, &_jetResponseDialog, &_kikoSecondDialog});
}

void KikoCharacterOnboardingData::Reflect(Engine::TypeBuilder<KikoCharacterOnboardingData>& t) {
    t.Name("KikoCharacterOnboardingData")
        .Base<CharacterOnboardingData>()
        .Field("_rightCharacter", &KikoCharacterOnboardingData::_rightCharacter)
        .Field("_leftCharacter", &KikoCharacterOnboardingData::_leftCharacter)
        .Field("_kikoFirstDialog", &KikoCharacterOnboardingData::_kikoFirstDialog)
        .Field("_jetResponseDialog", &KikoCharacterOnboardingData::_jetResponseDialog)
        .Field("_kikoSecondDialog", &KikoCharacterOnboardingData::_kikoSecondDialog);
}

} // namespace Vellgate::Onboarding
