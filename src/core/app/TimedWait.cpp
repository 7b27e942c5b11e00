/*
 * Ends a wait when its time is up or its condition turns false; _ended then keeps later steps from
 * calling the clock or the condition again.
 */
#include "core/app/TimedWait.h"

namespace Vellgate::Core::App {

TimedWait::TimedWait(float seconds, Clock clock, Condition condition)
    : _seconds(seconds), _clock(std::move(clock)), _condition(std::move(condition)) {
    if (_clock) {
        _startTime = _clock();
        _lastClockValue = _startTime;
    }
}

bool TimedWait::MoveNext() {
    if (_ended) return false;
    if (_clock) {
        const double now = _clock();
        // With 2 seconds and a start at 10, a reading of 11.5 goes on and one of 12 times out.
        _didTimeout = static_cast<double>(_seconds) <= now - _startTime;
        _lastClockValue = now;
    }
    if (_didTimeout || (_condition && !_condition())) {
        _ended = true;
        return false;
    }
    return true;
}

} // namespace Vellgate::Core::App
