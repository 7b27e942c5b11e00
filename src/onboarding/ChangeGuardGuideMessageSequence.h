#pragma once
// Changes the guard guide's message (at once when instant) without waiting
// for it, then waits sequenceDelay seconds of game time. Setup activates
// the guide and hides it at once.

#include "onboarding/GuideMessageSequence.h"

namespace Vellgate::Onboarding {

class ChangeGuardGuideMessageSequence final : public GuideMessageSequence {
public:
    ChangeGuardGuideMessageSequence(std::string message, std::string title, bool instant,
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
