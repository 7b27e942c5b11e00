#pragma once
// Time-of-day arithmetic on date-time values: keeps scheduled local
// notifications inside an allowed daily window and reads the device's
// offset from UTC. Stateless; the local zone is Engine::TimeZone's.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <optional>

namespace Vellgate::Core::Streams {

class TimeUtility {
public:
    // 1970-01-01T00:00:00Z.
    static const Engine::DateTime epoch;

    // Offset of local time from UTC in effect at time (daylight saving
    // included). A UTC value is looked up as an instant, anything else as a
    // local wall time.
    static Engine::TimeSpan GetCurrentTimeZoneUTCOffset(Engine::DateTime time);

    // Date and kind of time, hours/minutes/seconds of timeOfDay; fractions of
    // a second of both and a day part of timeOfDay are dropped.
    static Engine::DateTime WithTimeOfDay(Engine::DateTime time, Engine::TimeSpan timeOfDay);

    // Moves a moment outside the daily window [start, end] to the window's
    // next start; a window may cross midnight (start > end). Missing or equal
    // bounds leave time unchanged.
    static Engine::DateTime ClampTimeOfDay(Engine::DateTime time, std::optional<Engine::TimeSpan> start,
                                           std::optional<Engine::TimeSpan> end);
};

} // namespace Vellgate::Core::Streams
