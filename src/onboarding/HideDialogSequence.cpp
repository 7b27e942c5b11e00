/*
 * Supplies the dialog box to the shared widget animation step: Resolve picks the widget from the
 * view's references, and Animate starts its hide and hands back the routine handle, animated or
 * instant as asked.
 */
#include "onboarding/HideDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

HideDialogSequence::HideDialogSequence(bool runInParallel) : WidgetAnimationSequence(runInParallel, true) {}

UI::Presentation::OnboardingDialogBox* HideDialogSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.dialogBox();
}

Engine::RoutineHandle HideDialogSequence::Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) {
    return widget.HideDialog(instant);
}

} // namespace Vellgate::Onboarding
