#include "engine/loop/SystemClock.h"

namespace Engine {

SystemClock::SystemClock() : _start(std::chrono::steady_clock::now()), _last(_start) {}

double SystemClock::NextDelta() {
    auto now = std::chrono::steady_clock::now();
    double d = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return d;
}

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

} // namespace Engine
