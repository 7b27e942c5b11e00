#pragma once
// The pacing of ad loads. attempts counts the loads since the last one that
// filled; writing n moves the next allowed request to now + min(2^n,
// maxBackoffTime) seconds of real time, so failed loads follow each other
// after 2, 4, 8, 16, then 30 s by default, and a fill (attempts = 0)
// allows the next load 1 s later. Before the first write a load is allowed
// at once. remainingBackoffTime is negative or 0 while a load is allowed.
//
// The maximum comes from downloaded settings: a value that is not finite or
// outside [1, 3600] s is logged and replaced by DefaultMaxBackoffTime.

#include <cstdint>
#include <functional>
#include <memory>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Shop {

class RequestBackoff {
public:
    using Clock = std::function<double()>;
    static constexpr float DefaultMaxBackoffTime = 30.0f;
    static constexpr float MinBackoffTime = 1.0f;
    static constexpr float MaxBackoffTime = 3600.0f;

    // Without a clock: real time since start as the frame loop reads it.
    explicit RequestBackoff(Clock realtimeSinceStartup = nullptr);

    float maxBackoffTime() const { return _maxBackoffTime; }
    void setMaxBackoffTime(float seconds);
    std::uint32_t attempts() const { return _attempts; }
    void setAttempts(std::uint32_t attempts);
    float remainingBackoffTime() const;

private:
    std::shared_ptr<Core::Logging::Log> _log;
    std::uint32_t _attempts = 0;
    double _nextRequestTime = 0.0;
    float _maxBackoffTime = DefaultMaxBackoffTime;
    Clock _clock;
};

} // namespace Vellgate::Shop
