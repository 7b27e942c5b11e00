#pragma once
// When a live feature runs: from a start, optionally until an end, once or
// repeated every repeatInterval hours, days or months, each repetition
// lasting duration. Every timed live feature (events, the bonus-XP weekend,
// season-pass seasons and the city chosen at start-up, flash deals) turns
// its schedules into periods here. Immutable; raises no events.
//
// The schedule's own date-times carry no zone: they are compared with the
// `now` the caller passes by ticks alone, and every date-time returned
// carries the kind of `now`. A period never starts before `start` nor
// reaches beyond `end`; at or after the end of the last period there is
// none. A repeating schedule without a duration, or with an interval below
// one, runs as a single period from `start`. A repetition that would begin
// beyond the calendar's last day does not exist, and a period whose end
// would lie beyond it ends at DateTime::MaxValue.
//
// Monthly repetitions land on start's day of the month, clamped to shorter
// months (31 January, 28 February, 31 March ...); a repetition still running
// across a month change is reported as running.
//
// Stored form (remote configuration and content): an object with the keys
// "start", "end", "repeat", "repeatInterval", "duration", read through the
// constructor; missing keys take the constructor's defaults. The
// default-constructed schedule is that of an empty object.
//
// Fails: the constructor throws ArgumentError naming "end" when end is
// earlier than start, and naming "duration" when the duration is negative.
// An end equal to start and a zero duration are accepted. Queries never throw.

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "liveops/events/ISchedule.h"
#include "liveops/events/ScheduleRepeat.h"

#include <optional>

namespace Engine {
class TypeRegistry;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Events {

class Schedule : public ISchedule {
public:
    Schedule() = default;
    explicit Schedule(Engine::DateTime start, std::optional<Engine::DateTime> end = std::nullopt,
                      ScheduleRepeat repeat = ScheduleRepeat::None, int repeatInterval = 0,
                      std::optional<Engine::TimeSpan> duration = std::nullopt);

    Engine::DateTime start() const { return _start; }
    std::optional<Engine::DateTime> end() const { return _end; }
    ScheduleRepeat repeat() const { return _repeat; }
    int repeatInterval() const { return _repeatInterval; }
    std::optional<Engine::TimeSpan> duration() const { return _duration; }

    std::optional<Core::Util::TimePeriod> GetCurrentOrNextPeriod(Engine::DateTime now) const override;

    // Same five values (date-times by ticks, ignoring kind).
    bool operator==(const Schedule& other) const;

    static void Reflect(Engine::TypeBuilder<Schedule>& t);
    // ScheduleRepeat and Schedule.
    static void RegisterTypes(Engine::TypeRegistry& registry);

private:
    // The start of the repetition that runs at now, else of the next one;
    // none when that lies beyond the calendar.
    std::optional<Engine::DateTime> GetStartTime(Engine::DateTime now) const;
    std::optional<Engine::DateTime> GetRepeatStartTime(Engine::DateTime now, std::int64_t intervalTicks) const;
    std::optional<Engine::DateTime> GetRepeatInMonthsStartTime(Engine::DateTime now) const;

    Engine::DateTime _start;
    std::optional<Engine::DateTime> _end;
    ScheduleRepeat _repeat = ScheduleRepeat::None;
    int _repeatInterval = 0;
    std::optional<Engine::TimeSpan> _duration;
};

} // namespace Vellgate::LiveOps::Events
