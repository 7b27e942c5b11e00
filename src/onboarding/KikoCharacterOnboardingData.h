#pragma once
// The story of Kiko: Kiko speaks first on the right, Jet
// answers on the left; 3 lines, both portraits in their default idle.

#include "localization/StringIDKey.h"
#include "onboarding/CharacterOnboardingData.h"

namespace Vellgate::Onboarding {

class KikoCharacterOnboardingData final : public CharacterOnboardingData {
public:
    Crew::CharacterParameters* _rightCharacter = nullptr;
    Crew::CharacterParameters* _leftCharacter = nullptr;
    Localization::StringIDKey _kikoFirstDialog;
    Localization::StringIDKey _jetResponseDialog;
    Localization::StringIDKey _kikoSecondDialog;

    static void Reflect(Engine::TypeBuilder<KikoCharacterOnboardingData>& t);

protected:
    std::shared_ptr<OnboardingSequence> MakeSequence() const override;
};

} // namespace Vellgate::Onboarding
