#include "onboarding/HideDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

HideDialogSequence::HideDialogSequence(bool runInParallel) : AbstractSequence(runInParallel) {}

void HideDialogSequence::Setup(UI::Core::OnboardingReferences* references) {
    _dialogBox = references ? references->dialogBox() : nullptr;
}

Engine::Routine HideDialogSequence::Run() {
    if (UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->HideDialog(false);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void HideDialogSequence::SetToEnd() {
    UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->HideDialog(true);
}

} // namespace Vellgate::Onboarding
