#pragma once
// The story of Wren: Wren speaks first on the right, Kiko
// answers on the left; 2 lines, both portraits in their default idle.

#include "localization/StringIDKey.h"
#include "onboarding/CharacterOnboardingData.h"

namespace Vellgate::Onboarding {

class WrenCharacterOnboardingData final : public CharacterOnboardingData {
public:
    Crew::CharacterParameters* _wrenCharacter = nullptr;
    Crew::CharacterParameters* _kikoCharacter = nullptr;
    Localization::StringIDKey _wrenFirstDialog;
    Localization::StringIDKey _kikoResponseDialog;

    static void Reflect(Engine::TypeBuilder<WrenCharacterOnboardingData>& t);

protected:
    std::shared_ptr<OnboardingSequence> MakeSequence() const override;
};

} // namespace Vellgate::Onboarding
