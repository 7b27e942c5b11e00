/*
 * Wraps the base canvas group fade for the dark overlay. The constructor's flag decides the target
 * alpha, the opposite starting alpha and whether the object stays active once the fade ends.
 */
#include "onboarding/FadeDarkOverlaySequence.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/OnboardingReferences.h"

namespace Vellgate::Onboarding {

void FadeDarkOverlaySequence::Setup(UI::Core::OnboardingReferences* references) {
    setCanvasGroup(references ? references->darkOverlayCanvasGroup() : nullptr);
}

Engine::Routine FadeDarkOverlaySequence::Run() {
    if (Engine::CanvasGroup* group = canvasGroup()) {
        group->setAlpha(_overlayActive ? 0.0f : 1.0f);
        // A fade out needs the object active too; OnFinishedFade switches it off afterwards.
        group->sceneObject()->SetActive(true);
    }
    return Fade();
}

void FadeDarkOverlaySequence::OnFinishedFade() {
    if (Engine::CanvasGroup* group = canvasGroup()) group->sceneObject()->SetActive(_overlayActive);
}

} // namespace Vellgate::Onboarding
