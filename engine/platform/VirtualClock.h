#pragma once
// A clock that moves only when told: tests and the headless build advance it
// by the unscaled frame time, so every run sees the same times. Advance moves
// wall time and uptime together; setUtcNow moves the wall clock alone, as a
// user changing the device's date does. Advancing by a negative span is an
// ArgumentOutOfRangeError("delta") (uptime never goes back). Safe to read
// from any thread while the main thread advances it.

#include "engine/platform/IClock.h"

#include <atomic>
#include <cstdint>

namespace Engine {

class VirtualClock : public IClock {
public:
    // 2024-01-01T00:00:00Z, uptime zero.
    VirtualClock();
    // utcStart of any kind is taken as UTC.
    explicit VirtualClock(DateTime utcStart, TimeSpan uptimeStart = TimeSpan::Zero);

    DateTime utcNow() const override;
    DateTime localNow() const override;
    TimeSpan uptime() const override;

    void Advance(TimeSpan delta);
    // Seconds as the frame loop measures them; rounded to the nearest tick.
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    void setUtcNow(DateTime value);

private:
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<std::int64_t> _uptimeTicks;
};

} // namespace Engine
