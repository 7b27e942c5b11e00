/*
 * Hands out one fixed delta per call and sleeps just while ExchangePacing counts something in
 * flight.
 */
#include "engine/loop/HeadlessClock.h"

#include "engine/base/Errors.h"
#include "engine/loop/ExchangePacing.h"

#include <cmath>
#include <thread>

namespace Engine {

HeadlessClock::HeadlessClock(double delta) : _delta(delta) {
    if (!std::isfinite(delta) || delta <= 0.0) throw ArgumentOutOfRangeError("delta");
}

double HeadlessClock::NextDelta() {
    using Clock = std::chrono::steady_clock;
    if (ExchangePacing::inFlight() > 0) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_delta));
        // Measured from the previous hand-out, so work counts: at 1/60 s, 10 ms of work leaves
        // about 6.7 ms to sleep. The first held frame has no such time and does not wait.
        if (_paced) std::this_thread::sleep_until(_lastFrame + frame);
        _lastFrame = Clock::now();
        _paced = true;
        _held += _delta;
    } else {
        _paced = false;
    }
    _elapsed += _delta;
    return _delta;
}

} // namespace Engine
