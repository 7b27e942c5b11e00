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

namespace Engine {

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
};

} // namespace Engine
