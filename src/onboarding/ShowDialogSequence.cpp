#include "onboarding/ShowDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

ShowDialogSequence::ShowDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title,
                                       bool runInParallel, Engine::Vector2 offset)
    : AbstractSequence(runInParallel), _side(side), _message(std::move(message)), _title(std::move(title)),
      _offset(offset) {}

void ShowDialogSequence::Setup(UI::Core::OnboardingReferences* references) {
    _dialogBox = references ? references->dialogBox() : nullptr;
}

Engine::Routine ShowDialogSequence::Run() {
    if (UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->ShowDialog(_side, _message, _title, false, _offset);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void ShowDialogSequence::SetToEnd() {
    UI::Presentation::OnboardingDialogBox* widget = _dialogBox.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->ShowDialog(_side, _message, _title, true, _offset);
}

} // namespace Vellgate::Onboarding
