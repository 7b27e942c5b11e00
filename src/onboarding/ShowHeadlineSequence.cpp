#include "onboarding/ShowHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

ShowHeadlineSequence::ShowHeadlineSequence(std::string headlineText, bool runInParallel)
    : AbstractSequence(runInParallel), _headlineText(std::move(headlineText)) {}

void ShowHeadlineSequence::Setup(UI::Core::OnboardingReferences* references) {
    _headline = references ? references->headline() : nullptr;
}

Engine::Routine ShowHeadlineSequence::Run() {
    if (UI::Presentation::OnboardingHeadline* widget = _headline.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->ShowHeadline(_headlineText, false);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void ShowHeadlineSequence::SetToEnd() {
    UI::Presentation::OnboardingHeadline* widget = _headline.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->ShowHeadline(_headlineText, true);
}

} // namespace Vellgate::Onboarding
