#include "core/util/TimePeriod.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"

namespace Vellgate::Core::Util {

using Engine::DateTime;

TimePeriod::TimePeriod(DateTime start, std::optional<DateTime> end) : _start(start) {
    if (end) {
        if (*end < start) {
            throw Engine::ArgumentOutOfRangeError("end");
        }
        _end = DateTime::SpecifyKind(*end, start.kind());
    }
}

std::optional<TimePeriod> TimePeriod::Clamp(DateTime earliest, std::optional<DateTime> latest) const {
    if (_end && *_end < earliest) {
        return std::nullopt;
    }
    if (latest && _start > *latest) {
        return std::nullopt;
    }
    const DateTime newStart = earliest < _start ? _start : DateTime::SpecifyKind(earliest, _start.kind());
    std::optional<DateTime> newEnd = _end;
    if (latest && !(_end && *latest > *_end)) {
        newEnd = DateTime::SpecifyKind(*latest, _start.kind());
    }
    // A window with latest before earliest passes both checks above yet
    // describes no time at all; saying so beats throwing from the
    // constructor at a caller who only asked for an intersection.
    if (newEnd && *newEnd < newStart) {
        return std::nullopt;
    }
    return TimePeriod(newStart, newEnd);
}

std::string TimePeriod::ToString() const {
    if (_end) {
        return Engine::Format("From {0:s} to {1:s}", _start, *_end);
    }
    return Engine::Format("From {0:s}", _start);
}

} // namespace Vellgate::Core::Util
