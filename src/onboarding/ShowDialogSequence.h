#pragma once
// Shows the onboarding view's dialog box animated and waits for it (one
// frame when the box starts no animation); finished early it shows the box
// at once. The offset is added to the box's first-seen place.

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

class ShowDialogSequence final : public AbstractSequence {
public:
    ShowDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title = "",
                       bool runInParallel = false, Engine::Vector2 offset = Engine::Vector2(0.0f));
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;

private:
    UI::Presentation::ShowSide _side;
    std::string _message;
    std::string _title;
    Engine::Vector2 _offset;
    Engine::Handle<UI::Presentation::OnboardingDialogBox> _dialogBox;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
