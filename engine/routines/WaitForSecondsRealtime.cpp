#include "engine/routines/WaitForSecondsRealtime.h"

#include "engine/loop/Time.h"

namespace Engine {

bool WaitForSecondsRealtime::keepWaiting() {
    double now = Time::unscaledTimeAsDouble();
    if (!_started) {
        _started = true;
        _start = now;
    }
    return now - _start < _seconds;
}

} // namespace Engine
