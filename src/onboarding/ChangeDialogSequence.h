#pragma once
// Changes the dialog box's text with its out-and-in animation and waits for
// it (one frame when there is none); finished early it changes it at once.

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

class ChangeDialogSequence final : public AbstractSequence {
public:
    ChangeDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title = "",
                         bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;

private:
    UI::Presentation::ShowSide _side;
    std::string _message;
    std::string _title;
    Engine::Handle<UI::Presentation::OnboardingDialogBox> _dialogBox;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
