#pragma once
// The shape most daily-goal kinds share: one listener that adds to the
// count, dropped after a count once the goal is claimable or claimed (or,
// for kinds that say so, no longer in progress at all) and when the goal
// is disposed.

#include "economy/DailyGoalsObjective.h"
#include "engine/base/Subscription.h"

namespace Vellgate::Economy {

class CountingObjective : public DailyGoalsObjective {
public:
    enum class StopWhen { ClaimableOrCompleted, NotInProgress, Disposed };

    CountingObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress, StopWhen stopWhen)
        : DailyGoalsObjective(factory, progress), _stopWhen(stopWhen) {}

    bool listening() const { return _listener.active(); }

protected:
    void Listen(Engine::Subscription listener) { _listener = std::move(listener); }
    // Adds one and applies the stop rule.
    void Count() {
        setProgressCurrent(progressCurrent() + 1);
        StopIfDone();
    }
    void StopIfDone() {
        const State now = state();
        const bool done =
            _stopWhen == StopWhen::NotInProgress
                ? now != State::InProgress
                : _stopWhen == StopWhen::ClaimableOrCompleted && (now == State::Claimable || now == State::Completed);
        if (done) _listener.Unsubscribe();
    }
    void Dispose(bool disposing) override {
        if (disposing) _listener.Unsubscribe();
    }

private:
    StopWhen _stopWhen;
    Engine::Subscription _listener;
};

} // namespace Vellgate::Economy
