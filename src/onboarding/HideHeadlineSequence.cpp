#include "onboarding/HideHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

HideHeadlineSequence::HideHeadlineSequence(bool runInParallel) : AbstractSequence(runInParallel) {}

void HideHeadlineSequence::Setup(UI::Core::OnboardingReferences* references) {
    _headline = references ? references->headline() : nullptr;
}

Engine::Routine HideHeadlineSequence::Run() {
    if (UI::Presentation::OnboardingHeadline* widget = _headline.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->HideHeadline(false);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void HideHeadlineSequence::SetToEnd() {
    UI::Presentation::OnboardingHeadline* widget = _headline.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->HideHeadline(true);
}

} // namespace Vellgate::Onboarding
