#include "core/streams/TimeUtility.h"

#include "engine/base/TimeZone.h"

namespace Vellgate::Core::Streams {

const Engine::DateTime TimeUtility::epoch = Engine::DateTime::UnixEpoch;

Engine::TimeSpan TimeUtility::GetCurrentTimeZoneUTCOffset(Engine::DateTime time) {
    auto zone = Engine::TimeZone::local();
    if (time.kind() == Engine::DateTimeKind::Utc) return zone->GetUtcOffsetForUtc(time.ticks());
    return zone->GetUtcOffsetForLocal(time.ticks());
}

Engine::DateTime TimeUtility::WithTimeOfDay(Engine::DateTime time, Engine::TimeSpan timeOfDay) {
    return Engine::DateTime(time.year(), time.month(), time.day(), timeOfDay.hours(), timeOfDay.minutes(),
                            timeOfDay.seconds(), time.kind());
}

Engine::DateTime TimeUtility::ClampTimeOfDay(Engine::DateTime time, std::optional<Engine::TimeSpan> start,
                                             std::optional<Engine::TimeSpan> end) {
    if (!start || !end || *start == *end) return time;
    const Engine::TimeSpan tod = time.timeOfDay();
    if (*start < *end) {
        if (tod < *start) return WithTimeOfDay(time, *start);
        if (tod > *end) return WithTimeOfDay(time.AddDays(1), *start);
        return time;
    }
    if (*end < tod && tod < *start) return WithTimeOfDay(time, *start);
    return time;
}

} // namespace Vellgate::Core::Streams
