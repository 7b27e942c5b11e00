#include "onboarding/ChangeDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

ChangeDialogSequence::ChangeDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title,
                                           bool runInParallel)
    : AbstractSequence(runInParallel), _side(side), _message(std::move(message)), _title(std::move(title)) {}

void ChangeDialogSequence::Setup(UI::Core::OnboardingReferences* references) {
    _dialogBox = references ? references->dialogBox() : nullptr;
}

Engine::Routine ChangeDialogSequence::Run() {
    if (UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->ChangeDialog(_side, _message, _title, false);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void ChangeDialogSequence::SetToEnd() {
    UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->ChangeDialog(_side, _message, _title, true);
}

} // namespace Vellgate::Onboarding
