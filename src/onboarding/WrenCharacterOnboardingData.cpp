/*
 * Hands the Wren story's two characters and two dialog keys to the inherited Story call, and
 * registers the same four fields for reflection.
 */
#include "onboarding/WrenCharacterOnboardingData.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSequence.h"

namespace Vellgate::Onboarding {

std::shared_ptr<OnboardingSequence> WrenCharacterOnboardingData::MakeSequence() const {
    // Each character travels with its field name and each key by address; the order of the keys is
    // the order of the lines, Wren's before Kiko's.
    return Story({_wrenCharacter, "_wrenCharacter"}, {_kikoCharacter, "_kikoCharacter"},
                 {&_wrenFirstDialog, &_kikoResponseDialog});
}

void WrenCharacterOnboardingData::Reflect(Engine::TypeBuilder<WrenCharacterOnboardingData>& t) {
    t.Name("WrenCharacterOnboardingData")
        .Base<CharacterOnboardingData>()
        .Field("_wrenCharacter", &WrenCharacterOnboardingData::_wrenCharacter)
        .Field("_kikoCharacter", &WrenCharacterOnboardingData::_kikoCharacter)
        .Field("_wrenFirstDialog", &WrenCharacterOnboardingData::_wrenFirstDialog)
        .Field("_kikoResponseDialog", &WrenCharacterOnboardingData::_kikoResponseDialog);
}

} // namespace Vellgate::Onboarding
