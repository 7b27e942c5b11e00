/*
 * Plugs the headline into the shared widget step, which calls Resolve in Setup and Animate from
 * Run and SetToEnd.
 */
#include "onboarding/ShowHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

// The false lets Run end without yielding when ShowHeadline returns an empty handle, unlike the
// dialog step.
ShowHeadlineSequence::ShowHeadlineSequence(std::string headlineText, bool runInParallel)
    : WidgetAnimationSequence(runInParallel, false), _headlineText(std::move(headlineText)) {}

UI::Presentation::OnboardingHeadline* ShowHeadlineSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.headline();
}

Engine::RoutineHandle ShowHeadlineSequence::Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) {
    return widget.ShowHeadline(_headlineText, instant);
}

} // namespace Vellgate::Onboarding
