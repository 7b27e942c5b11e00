/*
 * A sequence step that gives the onboarding dialog box a new side, message and title: Resolve
 * fetches the box from the scene references and Animate hands it the values stored at
 * construction.
 */
#include "onboarding/ChangeDialogSequence.h"

#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/OnboardingDialogBox.h"

namespace Vellgate::Onboarding {

ChangeDialogSequence::ChangeDialogSequence(UI::Presentation::ShowSide side, std::string message, std::string title,
                                           bool runInParallel)
    : WidgetAnimationSequence(runInParallel, true), _side(side), _message(std::move(message)),
      _title(std::move(title)) {}

UI::Presentation::OnboardingDialogBox* ChangeDialogSequence::Resolve(UI::Core::OnboardingReferences& references) const {
    return references.dialogBox();
}

// The texts are passed without being moved, so the step keeps them for another call.
Engine::RoutineHandle ChangeDialogSequence::Animate(UI::Presentation::OnboardingDialogBox& widget, bool instant) {
    return widget.ChangeDialog(_side, _message, _title, instant);
}

} // namespace Vellgate::Onboarding
