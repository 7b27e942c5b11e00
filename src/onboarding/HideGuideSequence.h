#pragma once
// Hides the character guide (or a custom guide; at once when instant),
// waits for its hide animation (one frame when there is none), then
// deactivates the guide's object. Finished early it hides the guide at
// once and leaves its object active.

#include "onboarding/GuideSequenceBase.h"

namespace Vellgate::Onboarding {

class HideGuideSequence final : public GuideSequenceBase {
public:
    HideGuideSequence(UI::Presentation::CharacterGuide* customGuide = nullptr, bool runInParallel = false,
                      bool instant = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    bool instant() const { return _instant; }

private:
    bool _instant;
};

} // namespace Vellgate::Onboarding
