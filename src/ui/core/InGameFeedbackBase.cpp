/*
 * Takes the fallback transition from the shared resources and passes focus changes on to the
 * view's transition; a view that has none ignores them.
 */
#include "ui/core/InGameFeedbackBase.h"

#include "ui/core/BaseTransition.h"
#include "ui/core/TransitionResources.h"

namespace Vellgate::UI::Core {

BaseTransition* InGameFeedbackBase::defaultTransition() const {
    return transitionResources().defaultIngameFeedbackTransition();
}

void InGameFeedbackBase::GainedFocus() {
    if (BaseTransition* t = transition()) t->Resume();
}

void InGameFeedbackBase::LostFocus() {
    if (BaseTransition* t = transition()) t->Pause();
}

} // namespace Vellgate::UI::Core
