/*
 * Supplies the headline to the shared widget animation step: Resolve picks it from the view's
 * references, and Animate starts its hide, animated or instant as asked, and returns the routine
 * handle to wait on.
 */
#include "onboarding/HideHeadlineSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::Onboarding {

HideHeadlineSequence::HideHeadlineSequence(bool runInParallel) : WidgetAnimationSequence(runInParallel, false) {}

UI::Presentation::OnboardingHeadline* HideHeadlineSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.headline();
}

Engine::RoutineHandle HideHeadlineSequence::Animate(UI::Presentation::OnboardingHeadline& widget, bool instant) {
    return widget.HideHeadline(instant);
}

} // namespace Vellgate::Onboarding
