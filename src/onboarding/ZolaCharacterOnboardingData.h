#pragma once
// The story of Zola: Jet speaks first on the right, Zola
// answers on the left; 3 lines, the left portrait stands still.

#include "localization/StringIDKey.h"
#include "onboarding/CharacterOnboardingData.h"

namespace Vellgate::Onboarding {

class ZolaCharacterOnboardingData final : public CharacterOnboardingData {
public:
    Crew::CharacterParameters* _jetCharacter = nullptr;
    Crew::CharacterParameters* _zolaCharacter = nullptr;
    Localization::StringIDKey _jetFirstDialog;
    Localization::StringIDKey _zolaResponseDialog;
    Localization::StringIDKey _jetSecondDialog;

    static void Reflect(Engine::TypeBuilder<ZolaCharacterOnboardingData>& t);

protected:
    std::shared_ptr<OnboardingSequence> MakeSequence() const override;
};

} // namespace Vellgate::Onboarding
