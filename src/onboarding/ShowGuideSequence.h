#pragma once
// Shows the character guide (or a custom guide) with a message, waits for
// its show animation, then sequenceDelay seconds of game time. Setup hides
// the guide at once, so a play starts with it hidden; finished early it
// shows the message at once.

#include "onboarding/GuideMessageSequence.h"

namespace Vellgate::Onboarding {

class ShowGuideSequence final : public GuideMessageSequence {
public:
    ShowGuideSequence(std::string message, std::string title, float sequenceDelay, bool runInParallel,
                      UI::Presentation::CharacterGuide* customGuide, std::vector<Engine::SceneObject*> objects);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
};

} // namespace Vellgate::Onboarding
