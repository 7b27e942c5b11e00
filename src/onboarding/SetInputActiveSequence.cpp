/*
 * Writes both input flags to the view received in Setup; without a view it changes nothing.
 */
#include "onboarding/SetInputActiveSequence.h"

#include "ui/core/OnboardingReferences.h"

namespace Vellgate::Onboarding {

void SetInputActiveSequence::RunAction() {
    if (!_references) return;
    _references->setBackgroundInputEnabled(_backgroundInputActive);
    _references->setForegroundInputEnabled(_foregroundInputActive);
}

} // namespace Vellgate::Onboarding
