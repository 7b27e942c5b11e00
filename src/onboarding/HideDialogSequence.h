#pragma once
// Hides the dialog box animated and waits for it (one frame when there is
// none); finished early it hides it at once (the box stays active at
// scale 0).

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "onboarding/AbstractSequence.h"
#include "ui/presentation/ShowSide.h"

#include <string>

namespace Vellgate::UI::Presentation {
class OnboardingDialogBox;
}

namespace Vellgate::Onboarding {

class HideDialogSequence final : public AbstractSequence {
public:
    explicit HideDialogSequence(bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;

private:
    Engine::Handle<UI::Presentation::OnboardingDialogBox> _dialogBox;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
