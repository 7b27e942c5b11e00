/*
 * Turns an attempt count into the clock time of the next allowed request, which
 * remainingBackoffTime compares with the clock on each read.
 */
#include "shop/RequestBackoff.h"

#include "core/logging/Log.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vellgate::Shop {

RequestBackoff::RequestBackoff(Clock realtimeSinceStartup)
    : _log(Core::Logging::Log::Create("RequestBackoff")), _clock(std::move(realtimeSinceStartup)) {
    if (!_clock) _clock = [] { return Engine::Time::realtimeSinceStartupAsDouble(); };
}

// A new maximum counts from the next setAttempts; a wait already set keeps its end.
void RequestBackoff::setMaxBackoffTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < MinBackoffTime || seconds > MaxBackoffTime) {
        _log->Error("adSystemMaxRequestBackoffTime " + std::to_string(seconds) + " is outside [1, 3600] s; using 30");
        seconds = DefaultMaxBackoffTime;
    }
    _maxBackoffTime = seconds;
}

// With the maximum at 30, 4 attempts wait 16 s and 5 wait 30 s, since 32 is capped; from 12 on,
// 2^12 = 4096 already exceeds the 3600 limit.
void RequestBackoff::setAttempts(std::uint32_t attempts) {
    _attempts = attempts;
    // 2^n past the largest maximum is the maximum: no shift overflows.
    const double wait =
        attempts >= 12 ? _maxBackoffTime : std::min<double>(std::ldexp(1.0, int(attempts)), _maxBackoffTime);
    _nextRequestTime = _clock() + wait;
}

float RequestBackoff::remainingBackoffTime() const { return static_cast<float>(_nextRequestTime - _clock()); }

} // namespace Vellgate::Shop
