#include "engine/routines/WaitForSeconds.h"

#include "engine/loop/Time.h"

namespace Engine {

bool WaitForSeconds::keepWaiting() {
    double now = Time::timeAsDouble();
    if (!_started) {
        _started = true;
        _start = now;
    }
    return now - _start < _seconds;
}

} // namespace Engine
