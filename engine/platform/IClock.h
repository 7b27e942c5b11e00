#pragma once
// The platform's clocks: wall time in UTC and local time, and a monotonic
// uptime that never jumps when the user changes the device's date. Game code
// reads time only through this, so tests and the headless build swap in a
// VirtualClock. Implementations are safe to read from any thread.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;

    // Kind Utc.
    virtual DateTime utcNow() const = 0;
    // Kind Local, through the installed TimeZone.
    virtual DateTime localNow() const = 0;
    // Time since the device booted; only ever grows.
    virtual TimeSpan uptime() const = 0;
};

} // namespace Engine
