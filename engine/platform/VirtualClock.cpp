#include "engine/platform/VirtualClock.h"

#include "engine/base/Errors.h"

namespace Engine {

VirtualClock::VirtualClock() : VirtualClock(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)) {}

VirtualClock::VirtualClock(DateTime utcStart, TimeSpan uptimeStart)
    : _utcTicks(utcStart.ticks()), _uptimeTicks(uptimeStart.ticks()) {}

DateTime VirtualClock::utcNow() const { return DateTime(_utcTicks.load(), DateTimeKind::Utc); }

DateTime VirtualClock::localNow() const { return utcNow().ToLocalTime(); }

TimeSpan VirtualClock::uptime() const { return TimeSpan(_uptimeTicks.load()); }

void VirtualClock::Advance(TimeSpan delta) {
    if (delta < TimeSpan::Zero) {
        throw ArgumentOutOfRangeError("delta");
    }
    // Goes through DateTime so that running past the calendar's end is the
    // same ArgumentOutOfRangeError as any other DateTime arithmetic.
    const DateTime next = utcNow().Add(delta);
    _utcTicks.store(next.ticks());
    _uptimeTicks.store((uptime() + delta).ticks());
}

void VirtualClock::setUtcNow(DateTime value) { _utcTicks.store(value.ticks()); }

} // namespace Engine
