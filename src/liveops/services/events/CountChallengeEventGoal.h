#pragma once
// A goal of a counted challenge (gold rush, hack ball): an int value and
// its text, grouped by thin spaces from 10000 on ("12 345", "9999"). The
// text is made on first use and kept; ValidateValue forgets it, so an
// edited value shows its new text.

#include "liveops/services/events/ChallengeEventGoal.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class CountChallengeEventGoal : public ChallengeEventGoal<int> {
public:
    int value() const override { return _value; }
    const std::string& text() const override;

    // The designer rule: the value is at least 0.
    bool ValidateValue();

    static void Reflect(Engine::TypeBuilder<CountChallengeEventGoal>& t);

    int _value = 0;

private:
    mutable std::optional<std::string> _cachedText;
};

} // namespace Vellgate::LiveOps::Events
