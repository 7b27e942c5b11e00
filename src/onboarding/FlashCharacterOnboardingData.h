#pragma once
// The story of Flash: Flash speaks first on the right, Jet
// answers on the left; 2 lines, both portraits in their default idle.

#include "localization/StringIDKey.h"
#include "onboarding/CharacterOnboardingData.h"

namespace Vellgate::Onboarding {

class FlashCharacterOnboardingData final : public CharacterOnboardingData {
public:
    Crew::CharacterParameters* _flashCharacter = nullptr;
    Crew::CharacterParameters* _jetCharacter = nullptr;
    Localization::StringIDKey _flashFirstDialog;
    Localization::StringIDKey _jetResponseDialog;

    static void Reflect(Engine::TypeBuilder<FlashCharacterOnboardingData>& t);

protected:
    std::shared_ptr<OnboardingSequence> MakeSequence() const override;
};

} // namespace Vellgate::Onboarding
