/*
 * Fills in the two hooks of WidgetAnimationSequence for the headline: Resolve picks the widget out
 * of the references, and Animate starts the text change on it and hands the routine back to the
 * base.
 */
#include "onboarding/ChangeHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

ChangeHeadlineSequence::ChangeHeadlineSequence(std::string headlineText, bool runInParallel)
    : WidgetAnimationSequence(runInParallel, false), _headlineText(std::move(headlineText)) {}

UI::Presentation::OnboardingHeadline*
ChangeHeadlineSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.headline();
}

Engine::RoutineHandle ChangeHeadlineSequence::Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) {
    return widget.ChangeHeadline(_headlineText, instant);
}

} // namespace Vellgate::Onboarding
