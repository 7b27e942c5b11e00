#pragma once
// Shows a character in the guide of a side (without a message): a given
// presentation, or the character of a character asset (looked up through
// the character data service when the step is made), or, with neither, the
// guide's current or default character. A given placement replaces the
// guide's own. WithAnimation chooses the idle.
//
// Fails: an asset given without a placement and a side other than Left or
// Right throws ArgumentOutOfRangeError("side").

#include "engine/reflect/Provider.h"
#include "onboarding/CharacterSequenceBase.h"
#include "ui/presentation/CharacterAnimation.h"
#include "ui/presentation/TransformSetup.h"

#include <optional>

namespace Vellgate::Crew {
class CharacterData;
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Presentation {
class IAssigneePresentation;
}

namespace Vellgate::Onboarding {

class ShowCharacterSequence final : public CharacterSequenceBase {
public:
    ShowCharacterSequence(UI::Presentation::ShowSide side, UI::Presentation::IAssigneePresentation* character,
                          const UI::Presentation::TransformSetup* transformSetup, bool runInParallel = false);
    ShowCharacterSequence(UI::Presentation::ShowSide side, const Crew::CharacterParameters* character,
                          const UI::Presentation::TransformSetup* transformSetup, bool runInParallel = false);
    ShowCharacterSequence& WithAnimation(UI::Presentation::CharacterAnimation anim) {
        _animation = anim;
        return *this;
    }
    UI::Presentation::CharacterAnimation animation() const { return _animation; }
    // The character asset given, if any.
    const Crew::CharacterParameters* character() const { return _character; }
    Engine::Routine Run() override;
    void SetToEnd() override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService);
    static void ResetTypeForTests();

private:
    UI::Presentation::IAssigneePresentation* Presentation() const;

    UI::Presentation::IAssigneePresentation* _presentation = nullptr;
    const Crew::CharacterParameters* _character = nullptr;
    Crew::CharacterData* _characterData = nullptr;
    std::optional<UI::Presentation::TransformSetup> _transformSetup;
    UI::Presentation::CharacterAnimation _animation = UI::Presentation::CharacterAnimation::Steady;
};

} // namespace Vellgate::Onboarding
