#pragma once
// A span of time that schedules, events and offers test the current time
// against: a start and an optional end (absent: the period never ends). It
// contains its start and not its end. Immutable.
//
// The constructor throws ArgumentOutOfRangeError("end") when the end is
// before the start; an end of another kind than the start is relabelled
// with the start's kind (same ticks, no zone conversion). Clamp never
// throws: a clamp window that leaves nothing gives none.

#include "engine/base/DateTime.h"

#include <optional>
#include <string>

namespace Vellgate::Core::Util {

class TimePeriod {
public:
    explicit TimePeriod(Engine::DateTime start, std::optional<Engine::DateTime> end = std::nullopt);

    Engine::DateTime start() const { return _start; }
    std::optional<Engine::DateTime> end() const { return _end; }

    bool Contains(Engine::DateTime time) const { return time >= _start && (!_end || time < *_end); }

    // The part of this period between earliest and latest (both inclusive,
    // so a period ending exactly at earliest clamps to the empty period
    // [earliest, earliest]); none when they do not overlap, including a
    // window whose latest lies before the clamped start.
    std::optional<TimePeriod> Clamp(Engine::DateTime earliest,
                                    std::optional<Engine::DateTime> latest = std::nullopt) const;

    // "From 2021-03-04T05:06:07" or "From ... to ..." (sortable form).
    std::string ToString() const;

    bool operator==(const TimePeriod&) const = default;

private:
    Engine::DateTime _start;
    std::optional<Engine::DateTime> _end;
};

} // namespace Vellgate::Core::Util
