#pragma once
// Changes the character guide's message (at once when instant), waits for
// the change animation, then sequenceDelay seconds of game time. Setup
// activates the guide and hides it at once.

#include "onboarding/GuideMessageSequence.h"

namespace Vellgate::Onboarding {

class ChangeGuideMessageSequence final : public GuideMessageSequence {
public:
    ChangeGuideMessageSequence(std::string message, std::string title, bool instant,
                               std::vector<Engine::SceneObject*> objects = {}, float sequenceDelay = 0.0f,
                               bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    bool instant() const { return _instant; }

private:
    bool _instant;
};

} // namespace Vellgate::Onboarding
