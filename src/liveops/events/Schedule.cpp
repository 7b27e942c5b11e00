#include "liveops/events/Schedule.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <limits>

namespace Vellgate::LiveOps::Events {

using Core::Util::TimePeriod;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Schedules come from downloaded data, so an interval or duration may be far
// longer than the calendar. Results are computed on ticks and checked
// against the calendar's end instead of letting DateTime throw out of a
// query that every live feature runs.
std::optional<DateTime> AddTicksOrNone(DateTime at, std::int64_t ticks) {
    if (ticks > DateTime::MaxTicks - at.ticks()) return std::nullopt;
    return DateTime(at.ticks() + ticks, at.kind());
}

DateTime AddTicksSaturated(DateTime at, std::int64_t ticks) {
    if (ticks > DateTime::MaxTicks - at.ticks()) return DateTime(DateTime::MaxTicks, at.kind());
    return DateTime(at.ticks() + ticks, at.kind());
}

std::optional<DateTime> AddMonthsOrNone(DateTime at, std::int64_t months) {
    constexpr std::int64_t LastMonthIndex = 9999LL * 12 + 11;
    const std::int64_t index = static_cast<std::int64_t>(at.year()) * 12 + (at.month() - 1) + months;
    if (index > LastMonthIndex) return std::nullopt;
    return at.AddMonths(static_cast<int>(months));
}

std::int64_t IntervalTicks(int repeatInterval, std::int64_t unitTicks) {
    if (repeatInterval <= 0) return 0;
    // Saturating keeps "longer than the calendar" meaning exactly that.
    if (repeatInterval > std::numeric_limits<std::int64_t>::max() / unitTicks)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(repeatInterval) * unitTicks;
}

} // namespace

Schedule::Schedule(DateTime start, std::optional<DateTime> end, ScheduleRepeat repeat, int repeatInterval,
                   std::optional<TimeSpan> duration)
    : _start(start), _end(end), _repeat(repeat), _repeatInterval(repeatInterval), _duration(duration) {
    if (end && *end < start) throw Engine::ArgumentError("The end must not be earlier than the start.", "end");
    if (duration && *duration < TimeSpan::Zero)
        throw Engine::ArgumentError("The duration must not be negative.", "duration");
}

bool Schedule::operator==(const Schedule& other) const {
    return _start == other._start && _end == other._end && _repeat == other._repeat &&
           _repeatInterval == other._repeatInterval && _duration == other._duration;
}

std::optional<TimePeriod> Schedule::GetCurrentOrNextPeriod(DateTime now) const {
    const std::optional<DateTime> s = GetStartTime(now);
    if (!s) return std::nullopt;
    std::optional<DateTime> e;
    if (_duration) e = AddTicksSaturated(*s, _duration->ticks());
    const std::optional<TimePeriod> clamped = TimePeriod(*s, e).Clamp(_start, _end);
    if (!clamped) return std::nullopt;
    if (clamped->end() && now >= *clamped->end()) return std::nullopt;
    return clamped;
}

std::optional<DateTime> Schedule::GetStartTime(DateTime now) const {
    const DateTime base = DateTime::SpecifyKind(_start, now.kind());
    if (_start >= now) return base;
    switch (_repeat) {
    case ScheduleRepeat::Hours:
        return GetRepeatStartTime(now, IntervalTicks(_repeatInterval, TimeSpan::TicksPerHour));
    case ScheduleRepeat::Days:
        return GetRepeatStartTime(now, IntervalTicks(_repeatInterval, TimeSpan::TicksPerDay));
    case ScheduleRepeat::Months:
        return GetRepeatInMonthsStartTime(now);
    default:
        return base;
    }
}

std::optional<DateTime> Schedule::GetRepeatStartTime(DateTime now, std::int64_t intervalTicks) const {
    const DateTime base = DateTime::SpecifyKind(_start, now.kind());
    if (intervalTicks <= 0 || !_duration) return base;
    const std::int64_t elapsed = now.ticks() - _start.ticks();
    const DateTime candidate(base.ticks() + (elapsed - elapsed % intervalTicks), now.kind());
    if (now.ticks() - candidate.ticks() < _duration->ticks()) return candidate;
    return AddTicksOrNone(candidate, intervalTicks);
}

std::optional<DateTime> Schedule::GetRepeatInMonthsStartTime(DateTime now) const {
    const DateTime base = DateTime::SpecifyKind(_start, now.kind());
    if (_repeatInterval < 1 || !_duration) return base;
    std::int64_t months = 12LL * (now.year() - _start.year()) + (now.month() - _start.month());
    months -= months % _repeatInterval;
    DateTime candidate = base.AddMonths(static_cast<int>(months));
    // Counting calendar months ignores the day: a period that began late in
    // an earlier month gives a candidate later this month, after now, while
    // the earlier repetition may still run. That one is the candidate then.
    if (candidate > now && months >= _repeatInterval) {
        months -= _repeatInterval;
        candidate = base.AddMonths(static_cast<int>(months));
    }
    if (now.ticks() - candidate.ticks() < _duration->ticks()) return candidate;
    // From base, not from the candidate, whose day may have been clamped to a
    // short month: the 31st must come back in long months.
    return AddMonthsOrNone(base, months + _repeatInterval);
}

void Schedule::Reflect(Engine::TypeBuilder<Schedule>& t) {
    t.Name("Schedule")
        .Implements<ISchedule>()
        .Constructor<DateTime, Engine::Optional<std::optional<DateTime>>, Engine::Optional<ScheduleRepeat>,
                     Engine::Optional<int>, Engine::Optional<std::optional<TimeSpan>>>(
            {"start", "end", "repeat", "repeatInterval", "duration"})
        .Property("start", &Schedule::start)
        .Property("end", &Schedule::end)
        .Property("repeat", &Schedule::repeat)
        .Property("repeatInterval", &Schedule::repeatInterval)
        .Property("duration", &Schedule::duration);
}

void Schedule::RegisterTypes(Engine::TypeRegistry& registry) {
    ReflectScheduleRepeat(registry);
    registry.Register<Schedule>();
}

} // namespace Vellgate::LiveOps::Events
