/*
 * Looks up the highlight container once, at construction, and passes it to the base as the target
 * parent.
 */
#include "onboarding/ChangeParentToUIRootSequence.h"

#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Onboarding {

Engine::RectTransform* ChangeParentToUIRootSequence::HighlightContainer() {
    if (!UI::Core::ViewServices::installed()) return nullptr;
    return UI::Core::View::system().onboardingHighlightContainer();
}

// HighlightContainer is static, so it can be called here before the base is constructed.
ChangeParentToUIRootSequence::ChangeParentToUIRootSequence(const std::vector<Engine::RectTransform*>& transforms)
    : ChangeParentSequence(HighlightContainer(), transforms) {}

} // namespace Vellgate::Onboarding
