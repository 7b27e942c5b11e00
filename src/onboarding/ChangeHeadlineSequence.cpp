#include "onboarding/ChangeHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

ChangeHeadlineSequence::ChangeHeadlineSequence(std::string headlineText, bool runInParallel)
    : AbstractSequence(runInParallel), _headlineText(std::move(headlineText)) {}

void ChangeHeadlineSequence::Setup(UI::Core::OnboardingReferences* references) {
    _headline = references ? references->headline() : nullptr;
}

Engine::Routine ChangeHeadlineSequence::Run() {
    if (UI::Presentation::OnboardingHeadline* widget = _headline.get()) {
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = widget->ChangeHeadline(_headlineText, false);
    }
    if (_animationRoutine) co_yield _animationRoutine;
    else co_yield nullptr;
}

void ChangeHeadlineSequence::SetToEnd() {
    UI::Presentation::OnboardingHeadline* widget = _headline.get();
    if (!widget) return;
    widget->StopRoutine(_animationRoutine);
    _animationRoutine = widget->ChangeHeadline(_headlineText, true);
}

} // namespace Vellgate::Onboarding
