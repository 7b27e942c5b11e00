#pragma once
// Shows the guard guide (or a custom guide) with a message without waiting
// for its animation, then waits sequenceDelay seconds of game time. Setup
// activates the guide and hides it at once.

#include "onboarding/GuideSequenceBase.h"

namespace Vellgate::Onboarding {

class ShowGuardGuideSequence final : public GuideSequenceBase {
public:
    ShowGuardGuideSequence(std::string message, std::string title, float sequenceDelay, bool runInParallel,
                           UI::Presentation::CharacterGuide* customGuide, std::vector<Engine::SceneObject*> objects);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    const std::string& message() const { return _message; }
    const std::string& title() const { return _title; }
    const std::vector<Engine::SceneObject*>& objects() const { return _objects; }
    float sequenceDelay() const { return _sequenceDelay; }

private:
    std::string _message;
    std::string _title;
    float _sequenceDelay;
    std::vector<Engine::SceneObject*> _objects;
};

} // namespace Vellgate::Onboarding
