#pragma once
// What the guide steps share: the guide they drive (a custom guide while it
// exists, else one of the onboarding view's two guides, resolved in Setup)
// and the routine of the guide animation the step last started, which the
// step stops before it starts another or jumps to its end.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "onboarding/AbstractSequence.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::UI::Presentation {
class CharacterGuide;
}

namespace Vellgate::Onboarding {

class GuideSequenceBase : public AbstractSequence {
public:
    enum class Which { CharacterGuide, GuardGuide };

    UI::Presentation::CharacterGuide* guide() const;
    UI::Presentation::CharacterGuide* customGuide() const;

protected:
    GuideSequenceBase(Which which, UI::Presentation::CharacterGuide* customGuide, bool runInParallel);
    // Takes the guide; returns it (null without references or guide).
    UI::Presentation::CharacterGuide* Resolve(UI::Core::OnboardingReferences* references);
    void ActivateGuide(bool value);
    void StopOwnRoutine();

    Engine::RoutineHandle _currentGuideRoutine;

private:
    Which _which;
    Engine::Handle<UI::Presentation::CharacterGuide> _customGuide;
    Engine::Handle<UI::Presentation::CharacterGuide> _guide;
};

} // namespace Vellgate::Onboarding
