#pragma once
// Shows the guard guide (or a custom guide) with a message without waiting
// for its animation, then waits sequenceDelay seconds of game time. Setup
// activates the guide and hides it at once.

#include "onboarding/GuideMessageSequence.h"

namespace Vellgate::Onboarding {

class ShowGuardGuideSequence final : public GuideMessageSequence {
public:
    ShowGuardGuideSequence(std::string message, std::string title, float sequenceDelay, bool runInParallel,
                           UI::Presentation::CharacterGuide* customGuide, std::vector<Engine::SceneObject*> objects);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
};

} // namespace Vellgate::Onboarding
