#pragma once
// Changes the character guide's message (at once when instant), waits for
// the change animation, then sequenceDelay seconds of game time. Setup
// activates the guide and hides it at once.

#include "onboarding/GuideSequenceBase.h"

namespace Vellgate::Onboarding {

class ChangeGuideMessageSequence final : public GuideSequenceBase {
public:
    ChangeGuideMessageSequence(std::string message, std::string title, bool instant,
                               std::vector<Engine::SceneObject*> objects = {}, float sequenceDelay = 0.0f,
                               bool runInParallel = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    const std::string& message() const { return _message; }
    const std::string& title() const { return _title; }
    const std::vector<Engine::SceneObject*>& objects() const { return _objects; }
    float sequenceDelay() const { return _sequenceDelay; }
    bool instant() const { return _instant; }

private:
    std::string _message;
    std::string _title;
    float _sequenceDelay;
    std::vector<Engine::SceneObject*> _objects;
    bool _instant;
};

} // namespace Vellgate::Onboarding
