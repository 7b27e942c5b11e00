/*
 * Latches the start time at the first ask, so building a wait early costs nothing.
 */
#include "engine/routines/WaitForClockSeconds.h"

namespace Engine {

bool WaitForClockSeconds::keepWaiting() {
    const double now = _clock();
    if (!_started) {
        _started = true;
        _start = now;
    }
    return now - _start < _seconds;
}

} // namespace Engine
