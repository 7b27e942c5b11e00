/*
 * Runs the frame-by-frame loop that the waiting steps share, steered by their OnStarted,
 * ShouldWait and OnEnded overrides.
 */
#include "onboarding/WaitSequence.h"

#include "engine/loop/Time.h"

namespace Vellgate::Onboarding {

Engine::Routine WaitSequence::Run() {
    OnStarted();
    const double start = Engine::Time::timeAsDouble();
    const auto timedOut = [this, start] {
        return _timeout > 0.0f && Engine::Time::timeAsDouble() - start >= static_cast<double>(_timeout);
    };
    // Once the time is up, ShouldWait is not asked again.
    while (!timedOut() && ShouldWait())
        co_yield nullptr;
    OnEnded();
}

} // namespace Vellgate::Onboarding
