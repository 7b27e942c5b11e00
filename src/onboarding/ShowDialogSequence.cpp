/*
 * Supplies the two hooks through which the shared widget step drives the dialog box: Resolve picks
 * the box during Setup, and Animate serves both Run and SetToEnd.
 */
#include "onboarding/ShowDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

// The true passed to the base makes Run yield a frame when ShowDialog hands back an empty handle.
ShowDialogSequence::ShowDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title,
                                       bool runInParallel, Engine::Vector2 offset)
    : WidgetAnimationSequence(runInParallel, true), _side(side), _message(std::move(message)), _title(std::move(title)),
      _offset(offset) {}

UI::Presentation::OnboardingDialogBox* ShowDialogSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.dialogBox();
}

Engine::RoutineHandle ShowDialogSequence::Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) {
    return widget.ShowDialog(_side, _message, _title, instant, _offset);
}

} // namespace Vellgate::Onboarding
