/*
 * Keeps a time goal's display text, formatted on first request, in step with the goal's value.
 */
#include "liveops/services/events/TimedChallengeEventGoal.h"

#include "core/timing/TimerHelper.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

const std::string& TimedChallengeEventGoal::text() const {
    if (!_cachedText) _cachedText = Core::Timing::TimerHelper::FormatTime(_value);
    return *_cachedText;
}

// Drops the cached text before checking, so text() formats a changed _value anew; zero and
// negative times are refused.
bool TimedChallengeEventGoal::ValidateValue() {
    _cachedText.reset();
    return _value > 0.0f;
}

void TimedChallengeEventGoal::Reflect(Engine::TypeBuilder<TimedChallengeEventGoal>& t) {
    t.Name("TimedChallengeEventGoal").Base<ChallengeEventGoal<float>>().Field("_value", &TimedChallengeEventGoal::_value);
}

} // namespace Vellgate::LiveOps::Events
