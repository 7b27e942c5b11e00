/*
 * Measures frame deltas between successive steady-clock readings, the first from construction, and
 * sums them so that realtime moves only in NextDelta.
 */
#include "engine/loop/SystemClock.h"

namespace Engine {

SystemClock::SystemClock() : _last(std::chrono::steady_clock::now()) {}

double SystemClock::NextDelta() {
    auto now = std::chrono::steady_clock::now();
    double d = std::chrono::duration<double>(now - _last).count();
    _last = now;
    _elapsed += d;
    return d;
}

double SystemClock::RealtimeSinceStartup() const { return _elapsed; }

} // namespace Engine
