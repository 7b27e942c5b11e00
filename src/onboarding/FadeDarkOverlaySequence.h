#pragma once
// Fades the onboarding view's dark overlay in (from alpha 0) or out (from
// alpha 1), its object active during the fade and left active exactly when
// fading in. The overlay's canvas group is taken in Setup.

#include "onboarding/FadeCanvasGroupSequence.h"

namespace Vellgate::Onboarding {

class FadeDarkOverlaySequence final : public FadeCanvasGroupSequence {
public:
    FadeDarkOverlaySequence(bool overlayActive, float duration, bool runInParallel = false)
        : FadeCanvasGroupSequence(nullptr, overlayActive ? 1.0f : 0.0f, duration, runInParallel),
          _overlayActive(overlayActive) {}
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void OnFinishedFade() override;

private:
    bool _overlayActive;
};

} // namespace Vellgate::Onboarding
