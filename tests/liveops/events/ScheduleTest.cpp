/*
 * Checks which period a schedule names for a given moment: the one running then, otherwise the
 * next one, otherwise none. Most tests put schedules, moments and expected periods in a table and
 * hand it to ExpectPeriods, which queries each row and compares the results. The tables keep to
 * common rules: a period includes its start and excludes its end, the schedule's own end cuts a
 * period short, and of overlapping repetitions the latest to start wins. The remaining tests cover
 * the kind of the returned dates and the arguments the constructor refuses.
 */
#include "liveops/events/Schedule.h"

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Util::TimePeriod;
using Vellgate::LiveOps::Events::Schedule;
using Vellgate::LiveOps::Events::ScheduleRepeat;

// Seconds are left at 0 and the kind is Utc, so schedules, moments and expected periods in the
// tables share one kind.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

TimeSpan Hours(int h) { return TimeSpan::FromHours(h); }
TimeSpan Days(int d) { return TimeSpan::FromDays(d); }

// One row of a table: the schedule is asked about `now` and has to answer with `expected`.
struct PeriodCase {
    const char* name;
    Schedule schedule;
    DateTime now;
    // Absent: no period. An inner absent end: an open-ended period.
    std::optional<TimePeriod> expected;
};

// Gives the absent period a text of its own, so that both sides can be compared as strings and a
// mismatch prints readable dates.
std::string Describe(const std::optional<TimePeriod>& period) {
    return period ? period->ToString() : std::string("none");
}

// Compares each answer twice, first as text for a readable message, then by ticks for exactness.
// The expectations do not stop the loop, so one run reports every row that fails.
void ExpectPeriods(const std::vector<PeriodCase>& cases) {
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TimePeriod> actual = c.schedule.GetCurrentOrNextPeriod(c.now);
        EXPECT_EQ(Describe(actual), Describe(c.expected));
        // If only one side has a period, the comparison of texts has already failed and there are
        // no ticks to compare.
        if (actual && c.expected) {
            // ToString shows seconds only; compare the ticks too.
            EXPECT_EQ(actual->start().ticks(), c.expected->start().ticks());
            EXPECT_EQ(actual->end().has_value(), c.expected->end().has_value());
            // The same guard for the ends: a difference in presence is reported by the line above,
            // and an absent end must not be read.
            if (actual->end() && c.expected->end()) {
                EXPECT_EQ(actual->end()->ticks(), c.expected->end()->ticks());
            }
        }
    }
}

// Without an end this is an open-ended period, which is not the same as no period at all.
TimePeriod P(DateTime start, std::optional<DateTime> end = std::nullopt) { return TimePeriod(start, end); }

TEST(ScheduleTest, SinglePeriodWithoutRepetition) {
    const DateTime start = At(2023, 5, 10);
    const Schedule open(start);
    const Schedule threeDays(start, std::nullopt, ScheduleRepeat::None, 0, Days(3));
    const Schedule untilEnd(start, At(2023, 5, 20));
    const Schedule endAtStart(start, start);
    // The duration alone would run to 13 May; the schedule's end on 12 May comes first and wins.
    const Schedule cutByEnd(start, At(2023, 5, 12), ScheduleRepeat::None, 0, Days(3));
    // The three-day period shows the half-open rule: 12 May 23:59 is still inside, and 13 May
    // 00:00 is already outside. When end equals start, the period is empty; it can still be
    // announced beforehand, but it is over at the very instant it would begin.
    ExpectPeriods({
        {"open-ended, before start: the same period as the next one", open, At(2023, 5, 1), P(start)},
        {"open-ended, at start", open, start, P(start)},
        {"open-ended, long after", open, At(2030, 1, 1), P(start)},
        {"duration, before start", threeDays, At(2023, 5, 1), P(start, At(2023, 5, 13))},
        {"duration, inside", threeDays, At(2023, 5, 12, 23, 59), P(start, At(2023, 5, 13))},
        {"duration, at its end exactly", threeDays, At(2023, 5, 13), std::nullopt},
        {"duration, after", threeDays, At(2023, 6, 1), std::nullopt},
        {"end without duration, before start", untilEnd, At(2023, 5, 1), P(start, At(2023, 5, 20))},
        {"end without duration, inside", untilEnd, At(2023, 5, 15), P(start, At(2023, 5, 20))},
        {"end without duration, at end", untilEnd, At(2023, 5, 20), std::nullopt},
        {"end inside the duration cuts the period", cutByEnd, At(2023, 5, 11), P(start, At(2023, 5, 12))},
        {"end equal to start, before it: an empty period", endAtStart, At(2023, 5, 9), P(start, start)},
        {"end equal to start, at it", endAtStart, start, std::nullopt},
    });
}

TEST(ScheduleTest, HourlyRepetition) {
    // The flash deals' schedule: every 4 hours for 4 hours from midnight.
    const DateTime start = At(2022, 6, 9);
    // The duration equals the interval, so there are no gaps: at 12:00 one period ends and the
    // next begins, and the later one is returned.
    const Schedule deals(start, std::nullopt, ScheduleRepeat::Hours, 4, Hours(4));
    // One hour in every four, which leaves gaps: at 02:00 the first period has been over since
    // 01:00, so the 04:00 one is next.
    const Schedule gaps(start, std::nullopt, ScheduleRepeat::Hours, 4, Hours(1));
    const Schedule ending(start, At(2022, 6, 9, 10), ScheduleRepeat::Hours, 4, Hours(4));
    // The repetitions start at 00:00, 04:00 and 08:00, the last exactly at the schedule's end.
    // Seen from 07:00 it is still announced, cut to zero length; from 08:00 on there is nothing.
    const Schedule endOnRepetition(start, At(2022, 6, 9, 8), ScheduleRepeat::Hours, 4, Hours(2));
    // At 09:59, two whole intervals of 4 hours have passed since midnight, so the period starts at
    // 2 * 4 = 08:00. Six intervals fill a day, so the boundaries keep the same clock times on
    // later dates, leap day included.
    ExpectPeriods({
        {"before start", deals, At(2022, 6, 8, 12), P(start, At(2022, 6, 9, 4))},
        {"at start", deals, start, P(start, At(2022, 6, 9, 4))},
        {"inside a repetition", deals, At(2022, 6, 9, 9, 59), P(At(2022, 6, 9, 8), At(2022, 6, 9, 12))},
        {"a repetition begins as the previous one ends", deals, At(2022, 6, 9, 12),
         P(At(2022, 6, 9, 12), At(2022, 6, 9, 16))},
        {"many days on", deals, At(2022, 7, 20, 23, 30), P(At(2022, 7, 20, 20), At(2022, 7, 21))},
        {"a leap day, years on", deals, At(2024, 2, 29, 13, 37), P(At(2024, 2, 29, 12), At(2024, 2, 29, 16))},
        {"between repetitions: the next one", gaps, At(2022, 6, 9, 2), P(At(2022, 6, 9, 4), At(2022, 6, 9, 5))},
        {"at a repetition's end: the next one", gaps, At(2022, 6, 9, 5), P(At(2022, 6, 9, 8), At(2022, 6, 9, 9))},
        {"end cuts a repetition", ending, At(2022, 6, 9, 9), P(At(2022, 6, 9, 8), At(2022, 6, 9, 10))},
        {"at end", ending, At(2022, 6, 9, 10), std::nullopt},
        {"after end", ending, At(2022, 6, 10), std::nullopt},
        {"a repetition starting at end: empty while before it", endOnRepetition, At(2022, 6, 9, 7),
         P(At(2022, 6, 9, 8), At(2022, 6, 9, 8))},
        {"a repetition starting at end: none from end on", endOnRepetition, At(2022, 6, 9, 8), std::nullopt},
    });
}

TEST(ScheduleTest, DailyRepetition) {
    const DateTime monday = At(2023, 1, 2);
    // Each period covers Monday and Tuesday. On Wednesday 4 January at noon no whole week has
    // passed, so the current repetition is still the first, but it has ended; the answer has to
    // move on to 9 January.
    const Schedule weekly(monday, std::nullopt, ScheduleRepeat::Days, 7, Days(2));
    // On 5 January at 06:00 the periods from 4 and 5 January are both running, and the later start
    // is chosen.
    const Schedule overlapping(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Days, 1, Days(2));
    // A zero-length period is over at the instant it starts, so asking exactly at a start gives
    // the following day's period.
    const Schedule zeroDuration(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Days, 1, TimeSpan::Zero);
    // The repetition of 30 January ends on 1 February, together with the schedule. The next would
    // start on 6 February, after the end, so it is dropped and not returned empty.
    const Schedule weeklyUntilFeb(monday, At(2023, 2, 1), ScheduleRepeat::Days, 7, Days(2));
    ExpectPeriods({
        {"inside the first repetition", weekly, At(2023, 1, 3, 12), P(monday, At(2023, 1, 4))},
        {"third day of a week: the next repetition, not none", weekly, At(2023, 1, 4, 12),
         P(At(2023, 1, 9), At(2023, 1, 11))},
        {"exactly at a repetition start", weekly, At(2023, 1, 9), P(At(2023, 1, 9), At(2023, 1, 11))},
        {"duration longer than the interval: the latest start", overlapping, At(2023, 1, 5, 6),
         P(At(2023, 1, 5), At(2023, 1, 7))},
        {"zero duration, at a repetition start: the following one", zeroDuration, At(2023, 1, 5),
         P(At(2023, 1, 6), At(2023, 1, 6))},
        {"zero duration, between", zeroDuration, At(2023, 1, 5, 12), P(At(2023, 1, 6), At(2023, 1, 6))},
        {"with end, last repetition", weeklyUntilFeb, At(2023, 1, 30, 12), P(At(2023, 1, 30), At(2023, 2, 1))},
        {"with end, the next would start after it", weeklyUntilFeb, At(2023, 2, 1), std::nullopt},
    });
}

TEST(ScheduleTest, RepetitionThatCannotRepeatIsOnePeriod) {
    const DateTime start = At(2023, 1, 2);
    // Without a duration no repetition would ever finish, so the schedule is one period,
    // open-ended from its start.
    const Schedule noDuration(start, std::nullopt, ScheduleRepeat::Days, 7);
    // Here the schedule's own end closes that single period, so it runs from 2 January to 1 March
    // although the repeat says every 4 hours.
    const Schedule noDurationEnd(start, At(2023, 3, 1), ScheduleRepeat::Hours, 4);
    // An interval of 0 never gets past the first start and could not be used as a divisor. The
    // first period still counts, and after it there is none.
    const Schedule zeroInterval(start, std::nullopt, ScheduleRepeat::Days, 0, Days(2));
    // A negative interval would step to times before the start, so it is treated like 0: one
    // period from 00:00 to 04:00, then nothing.
    const Schedule negativeInterval(start, std::nullopt, ScheduleRepeat::Hours, -4, Hours(4));
    const Schedule monthsZero(start, std::nullopt, ScheduleRepeat::Months, 0, Days(2));
    const Schedule monthsNoDuration(start, std::nullopt, ScheduleRepeat::Months, 1);
    // The constructor accepts a repeat outside the enumeration and the query treats it as no
    // repetition. Reading the same number from JSON is refused, as the stored form's tests show.
    const Schedule unknownRepeat(start, std::nullopt, static_cast<ScheduleRepeat>(7), 1, Days(2));
    ExpectPeriods({
        {"days without duration", noDuration, At(2023, 3, 1), P(start)},
        {"hours without duration, with end", noDurationEnd, At(2023, 2, 1), P(start, At(2023, 3, 1))},
        {"interval 0, inside", zeroInterval, At(2023, 1, 3), P(start, At(2023, 1, 4))},
        {"interval 0, after", zeroInterval, At(2023, 1, 10), std::nullopt},
        {"negative interval, after", negativeInterval, At(2023, 1, 3), std::nullopt},
        {"months interval 0, after", monthsZero, At(2023, 2, 3), std::nullopt},
        {"months without duration", monthsNoDuration, At(2023, 9, 3), P(start)},
        {"unknown repeat value", unknownRepeat, At(2023, 2, 3), std::nullopt},
    });
}

TEST(ScheduleTest, MonthlyRepetition) {
    const Schedule firstOfMonth(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Months, 1, Days(7));
    // Starts fall in January, April, July and October. On 15 February one calendar month has
    // passed, which is no whole interval of 3, and the January period is over, so April is next.
    // On 31 December it is 11 months, so 3 intervals: the October period is over too, and January
    // 2024 follows.
    const Schedule quarterly(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Months, 3, Days(7));
    // The March period would run to the 8th but is cut on the 4th. On 5 March the next start, 1
    // April, lies beyond the end, so the answer is none.
    const Schedule untilMarch(At(2023, 1, 1), At(2023, 3, 4), ScheduleRepeat::Months, 1, Days(7));
    ExpectPeriods({
        {"before start", firstOfMonth, At(2022, 12, 20), P(At(2023, 1, 1), At(2023, 1, 8))},
        {"inside", firstOfMonth, At(2023, 5, 3), P(At(2023, 5, 1), At(2023, 5, 8))},
        {"between", firstOfMonth, At(2023, 5, 20), P(At(2023, 6, 1), At(2023, 6, 8))},
        {"across a year", firstOfMonth, At(2023, 12, 30), P(At(2024, 1, 1), At(2024, 1, 8))},
        {"every 3 months, between start and the first repetition", quarterly, At(2023, 2, 15),
         P(At(2023, 4, 1), At(2023, 4, 8))},
        {"every 3 months, inside", quarterly, At(2023, 4, 3), P(At(2023, 4, 1), At(2023, 4, 8))},
        {"every 3 months, month 11", quarterly, At(2023, 12, 31), P(At(2024, 1, 1), At(2024, 1, 8))},
        {"end cuts a repetition", untilMarch, At(2023, 3, 2), P(At(2023, 3, 1), At(2023, 3, 4))},
        {"the next repetition lies after end", untilMarch, At(2023, 3, 5), std::nullopt},
    });
}

// A period that starts late in a month runs into the next one. Counting
// calendar months gives a candidate later in the current month, which must
// not hide the repetition that is still running.
TEST(ScheduleTest, MonthlyPeriodRunningAcrossAMonthChangeIsRunning) {
    // On 2 April one calendar month has passed, which points at 25 April, still ahead. The
    // repetition before it ran from 25 March for 10 days, to 4 April, so it is running and has to
    // be returned.
    const Schedule monthly(At(2023, 3, 25), std::nullopt, ScheduleRepeat::Months, 1, Days(10));
    // 2 May is four calendar months on, so one whole interval, which gives 25 April to 5 May:
    // still running. On 2 April the January period ended long ago, so looking one repetition back
    // must not return it.
    const Schedule quarterly(At(2023, 1, 25), std::nullopt, ScheduleRepeat::Months, 3, Days(10));
    ExpectPeriods({
        {"2 April: the March period still runs", monthly, At(2023, 4, 2), P(At(2023, 3, 25), At(2023, 4, 4))},
        {"last instant of the March period", monthly, At(2023, 4, 3, 23, 59), P(At(2023, 3, 25), At(2023, 4, 4))},
        {"after it ends: the April period next", monthly, At(2023, 4, 4), P(At(2023, 4, 25), At(2023, 5, 5))},
        {"at the April start", monthly, At(2023, 4, 25), P(At(2023, 4, 25), At(2023, 5, 5))},
        {"across a year change", monthly, At(2024, 1, 3), P(At(2023, 12, 25), At(2024, 1, 4))},
        {"every 3 months, before the April repetition", quarterly, At(2023, 4, 2), P(At(2023, 4, 25), At(2023, 5, 5))},
        {"every 3 months, running into May", quarterly, At(2023, 5, 2), P(At(2023, 4, 25), At(2023, 5, 5))},
    });
}

// A start on the 31st lands on the last day of shorter months, and the
// next period announced from a clamped month must be the real next start.
TEST(ScheduleTest, MonthlyStartAtMonthEnd) {
    // Each start is counted from the original date: 31 January plus one month is 28 February, plus
    // two months is 31 March. Stepping from the clamped 28 February would give 28 March and lose
    // the 31st for all later months.
    const Schedule halfDay(At(2023, 1, 31), std::nullopt, ScheduleRepeat::Months, 1, Hours(12));
    // The same start day in a leap year is clamped to 29 February, so the last day depends on the
    // year and cannot be a fixed table of month lengths.
    const Schedule leap(At(2024, 1, 31), std::nullopt, ScheduleRepeat::Months, 1, Hours(12));
    ExpectPeriods({
        {"28 February: clamped repetition runs", halfDay, At(2023, 2, 28, 6), P(At(2023, 2, 28), At(2023, 2, 28, 12))},
        {"28 February after it: 31 March next, not 28 March", halfDay, At(2023, 2, 28, 13),
         P(At(2023, 3, 31), At(2023, 3, 31, 12))},
        {"mid February: the clamped 28th next", halfDay, At(2023, 2, 10), P(At(2023, 2, 28), At(2023, 2, 28, 12))},
        {"mid April: 30 April next", halfDay, At(2023, 4, 15), P(At(2023, 4, 30), At(2023, 4, 30, 12))},
        {"30 April after it: 31 May next", halfDay, At(2023, 4, 30, 18), P(At(2023, 5, 31), At(2023, 5, 31, 12))},
        {"leap year: 29 February", leap, At(2024, 2, 29, 6), P(At(2024, 2, 29), At(2024, 2, 29, 12))},
    });
}

TEST(ScheduleTest, ResultCarriesTheKindOfNow) {
    const Schedule schedule(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Days, 1, Hours(2));
    // One moment lies before the schedule's start, one inside a running period and one after that
    // day's period, so the kind is checked on the first, the current and the next repetition.
    for (const DateTime now :
         {DateTime(2022, 12, 1, DateTimeKind::Local), DateTime(2023, 3, 1, 1, 0, 0, DateTimeKind::Local),
          DateTime(2023, 3, 1, 5, 0, 0, DateTimeKind::Unspecified)}) {
        SCOPED_TRACE(now.ToString("o"));
        const auto period = schedule.GetCurrentOrNextPeriod(now);
        // Asserted, since reading a missing period or end in the next lines would be undefined
        // behaviour.
        ASSERT_TRUE(period.has_value());
        EXPECT_EQ(period->start().kind(), now.kind());
        ASSERT_TRUE(period->end().has_value());
        EXPECT_EQ(period->end()->kind(), now.kind());
    }
    // The schedule's wall-clock values are compared as they are: the same
    // ticks in local time give the same period.
    const auto local = schedule.GetCurrentOrNextPeriod(DateTime(2023, 3, 1, 1, 0, 0, DateTimeKind::Local));
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->start().ticks(), At(2023, 3, 1).ticks());
}

// Downloaded data may hold intervals and durations longer than the calendar;
// the query must still answer instead of throwing.
TEST(ScheduleTest, CalendarLimits) {
    // The last instant a DateTime can hold; periods that would run past it are expected to end
    // here.
    const DateTime maxValue(DateTime::MaxTicks, DateTimeKind::Utc);
    // The second start would lie millions of years past year 9999. It cannot be represented, so
    // after the first period there is no next one.
    const Schedule hugeDays(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Days, INT_MAX, Days(1));
    const Schedule hugeHours(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Hours, INT_MAX, Hours(1));
    // Adding this interval to a month number in plain int arithmetic would overflow, so the limit
    // has to be noticed before the sum is formed.
    const Schedule hugeMonths(At(2023, 1, 1), std::nullopt, ScheduleRepeat::Months, INT_MAX, Days(1));
    // Start plus the longest duration lies outside the calendar; the end is held at the last
    // instant and the period does not become open-ended.
    const Schedule forever(At(2023, 1, 1), std::nullopt, ScheduleRepeat::None, 0, TimeSpan::MaxValue);
    // 1 December plus 30 days is 31 December, and two days from there would end in year 10000, so
    // that period is cut at the last instant. On 5 December the first one, over since the 3rd, is
    // already past.
    const Schedule lastDays(At(9999, 12, 1), std::nullopt, ScheduleRepeat::Days, 30, Days(2));
    // The repetition of 15 December ended on the 16th, and the next would fall in January 10000,
    // so on 20 December there is none.
    const Schedule lastMonth(At(9999, 11, 15), std::nullopt, ScheduleRepeat::Months, 1, Days(1));
    ExpectPeriods({
        {"huge day interval, first period", hugeDays, At(2023, 1, 1, 5), P(At(2023, 1, 1), At(2023, 1, 2))},
        {"huge day interval, after it", hugeDays, At(2023, 6, 1), std::nullopt},
        {"huge hour interval, after it", hugeHours, At(2023, 6, 1), std::nullopt},
        {"huge month interval, after it", hugeMonths, At(2023, 6, 1), std::nullopt},
        {"endless duration ends at the calendar's end", forever, At(2024, 1, 1), P(At(2023, 1, 1), maxValue)},
        {"last repetition cut at the calendar's end", lastDays, At(9999, 12, 5), P(At(9999, 12, 31), maxValue)},
        {"no month after December 9999", lastMonth, At(9999, 12, 20), std::nullopt},
    });
}

TEST(ScheduleTest, ConstructorRejectsEndBeforeStartAndNegativeDuration) {
    struct Case {
        const char* name;
        std::optional<DateTime> end;
        std::optional<TimeSpan> duration;
        const char* paramName;
    };
    const DateTime start = At(2023, 1, 1);
    // Each case misses the permitted range by a single tick and leaves the other argument absent,
    // so the parameter named in the error can only be the one at fault.
    const Case cases[] = {
        {"end before start", start - TimeSpan::FromTicks(1), std::nullopt, "end"},
        {"negative duration", std::nullopt, TimeSpan::FromTicks(-1), "duration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const Schedule schedule(start, c.end, ScheduleRepeat::Days, 1, c.duration);
            ADD_FAILURE() << "no error for " << schedule.start().ToString("o");
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.paramName(), c.paramName);
        }
    }
    // Both limits are inclusive: an end equal to the start and a duration of zero are valid, and
    // other tests rely on such schedules.
    EXPECT_NO_THROW(Schedule(start, start, ScheduleRepeat::None, 0, TimeSpan::Zero));
}

} // namespace
