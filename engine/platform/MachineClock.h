#pragma once
// The machine's clocks: the system wall clock for UTC (local through the
// installed TimeZone) and CLOCK_BOOTTIME for uptime, which keeps counting
// through suspend like a phone's boot clock does. Cannot fail.

#include "engine/platform/IClock.h"

namespace Engine {

class MachineClock : public IClock {
public:
    DateTime utcNow() const override;
    DateTime localNow() const override;
    TimeSpan uptime() const override;
};

} // namespace Engine
