#pragma once
// What the character steps share: the guide of their side (Right: the
// onboarding view's character guide, Left: its guard guide), taken in
// Setup, and the routine of the guide animation the step last started.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "onboarding/AbstractSequence.h"
#include "ui/presentation/ShowSide.h"

namespace Vellgate::UI::Presentation {
class CharacterGuide;
}

namespace Vellgate::Onboarding {

class CharacterSequenceBase : public AbstractSequence {
public:
    void Setup(UI::Core::OnboardingReferences* references) override;
    UI::Presentation::ShowSide side() const { return _side; }

protected:
    CharacterSequenceBase(UI::Presentation::ShowSide side, bool runInParallel)
        : AbstractSequence(runInParallel), _side(side) {}
    UI::Presentation::CharacterGuide* guide() const;
    // Activates the guide's object and stops the step's own routine.
    UI::Presentation::CharacterGuide* Prepare(bool activate);
    Engine::Routine Await();

    Engine::RoutineHandle _currentGuideRoutine;

private:
    UI::Presentation::ShowSide _side;
    Engine::Handle<UI::Presentation::CharacterGuide> _guide;
};

} // namespace Vellgate::Onboarding
