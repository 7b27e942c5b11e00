#pragma once
// The source of the local time zone: how far local wall time is ahead of UTC
// at a given instant. DateTime's UTC/local conversions and the round-trip
// text's offset ask the current source, so tests install a fixed-offset zone
// instead of depending on the machine's TZ. The default source asks the OS
// (localtime_r / timegm, honouring TZ); instants outside what the OS can
// answer use the offset of the nearest year it can.
//
// Thread safety: SetLocal/Reset may race with readers; each reader keeps the
// source it got alive for the duration of its call.

#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class DateTime;

class TimeZone {
public:
    virtual ~TimeZone() = default;

    // Offset (local minus UTC) at the UTC instant given in DateTime ticks.
    virtual TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const = 0;
    // Offset in effect at a local wall time given in DateTime ticks. A time
    // that occurs twice (clocks set back) takes the standard-time offset; a
    // time that does not occur (clocks set forward) takes the offset before
    // the change.
    virtual TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const = 0;

    // A time as this zone's wall clock shows it (kind Local) and back (kind
    // Utc); a local value is taken as it is by ToLocal, a UTC one by ToUtc.
    // Clamped to the calendar range.
    DateTime ToLocal(const DateTime& time) const;
    DateTime ToUtc(const DateTime& time) const;

    // The installed source; never null.
    static std::shared_ptr<const TimeZone> local();
    // Installs a source; null is ArgumentNullError("zone").
    static void SetLocal(std::shared_ptr<const TimeZone> zone);
    // Back to the OS source (for tests).
    static void Reset();

    // A zone with one constant offset; |offset| over 14 hours is
    // ArgumentOutOfRangeError("offset").
    static std::shared_ptr<const TimeZone> FixedOffset(TimeSpan offset);
    // The OS zone (what Reset installs).
    static std::shared_ptr<const TimeZone> System();
    // A zone from a POSIX TZ rule, "std offset [dst [offset] [,start[/time],
    // end[/time]]]", e.g. "CET-1CEST,M3.5.0,M10.5.0/3": names of three or
    // more letters or quoted in <...>; offsets [+-]hh[:mm[:ss]] west of UTC
    // (so "-1" is one hour ahead); the daylight offset defaults to one hour
    // ahead of standard time; dates Jn (1-365, never counting 29 February),
    // n (0-365) or Mm.w.d (week 5 = the last); times [+-]hh[:mm[:ss]] up to
    // 167 hours, 02:00 by default; a daylight name without dates takes
    // "M3.2.0,M11.1.0". Transitions are worked out per year, so the zone
    // answers any instant of the calendar without the OS. Lets a test hand
    // a zone with daylight saving to a clock without touching the process's
    // TZ. Fails: FormatError naming the rule when it does not parse.
    static std::shared_ptr<const TimeZone> FromPosixRule(std::string_view rule);
};

} // namespace Engine
