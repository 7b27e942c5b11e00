#pragma once
// A goal of a timed challenge (time trial): a time in seconds and its text
// "m:ss.ff" (75.5 is "1:15.50"). The text is made on first use and kept;
// ValidateValue forgets it, so an edited value shows its new text.

#include "liveops/services/events/ChallengeEventGoal.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class TimedChallengeEventGoal : public ChallengeEventGoal<float> {
public:
    float value() const override { return _value; }
    const std::string& text() const override;

    // The designer rule: the time is above 0.
    bool ValidateValue();

    static void Reflect(Engine::TypeBuilder<TimedChallengeEventGoal>& t);

    float _value = 0.0f;

private:
    mutable std::optional<std::string> _cachedText;
};

} // namespace Vellgate::LiveOps::Events
