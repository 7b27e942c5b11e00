#pragma once
// The stepping shared by the timed and conditional waits. The time counts
// from construction (the finishing call that made the wait), not from the
// first step; each step reads the clock first, so a wait whose time has run
// out ends with didTimeout even if its condition ended it in the same step.
// Without a clock the wait never times out; without a condition it lasts
// until its time is up. A step that goes on waits for the next frame.

#include "core/app/WaitBase.h"

#include <functional>

namespace Vellgate::Core::App {

class TimedWait : public WaitBase {
public:
    using Clock = std::function<double()>;
    using Condition = std::function<bool()>;

    TimedWait(float seconds, Clock clock, Condition condition);

    bool MoveNext() override;
    Engine::YieldValue Current() const override { return {}; }

    float seconds() const { return _seconds; }
    bool didTimeout() const { return _didTimeout; }
    double startTime() const { return _startTime; }
    double lastClockValue() const { return _lastClockValue; }
    bool ended() const { return _ended; }

private:
    float _seconds;
    Clock _clock;
    Condition _condition;
    double _startTime = 0.0;
    double _lastClockValue = 0.0;
    bool _didTimeout = false;
    bool _ended = false;
};

} // namespace Vellgate::Core::App
