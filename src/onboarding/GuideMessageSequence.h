#pragma once
// A guide step with a message: the text, its title (empty: no title line),
// the objects the guide shows copies of in its bubble, and the game time
// the step waits after its guide call.

#include "onboarding/GuideSequenceBase.h"

#include <string>
#include <vector>

namespace Vellgate::Onboarding {

class GuideMessageSequence : public GuideSequenceBase {
public:
    const std::string& message() const { return _message; }
    const std::string& title() const { return _title; }
    const std::vector<Engine::SceneObject*>& objects() const { return _objects; }
    float sequenceDelay() const { return _sequenceDelay; }

protected:
    GuideMessageSequence(Which which, UI::Presentation::CharacterGuide* customGuide, bool runInParallel,
                         std::string message, std::string title, float sequenceDelay,
                         std::vector<Engine::SceneObject*> objects);

    std::string _message;
    std::string _title;
    float _sequenceDelay;
    std::vector<Engine::SceneObject*> _objects;
};

} // namespace Vellgate::Onboarding
