#pragma once
// Hides the guard guide (or a custom guide) animated without waiting for
// it, waits sequenceDelay seconds of game time, then deactivates the
// guide's object. Finished early it hides the guide at once and leaves its
// object active.

#include "onboarding/GuideSequenceBase.h"

namespace Vellgate::Onboarding {

class HideGuardGuideSequence final : public GuideSequenceBase {
public:
    HideGuardGuideSequence(float sequenceDelay = 0.0f, UI::Presentation::CharacterGuide* customGuide = nullptr,
                           bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    float sequenceDelay() const { return _sequenceDelay; }

private:
    float _sequenceDelay;
};

} // namespace Vellgate::Onboarding
