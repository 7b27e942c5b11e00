/*
 * Checks which period is picked from a list of schedules at a given moment. One-off schedules are
 * placed around a fixed time, handed to GetCurrentOrNextPeriod as values or as pointers, and the
 * returned pair is compared with the expected element and its period. The table covers the choice
 * between candidates and the lists that give no result; the pointer test covers element identity
 * and null entries.
 */
#include "liveops/events/ScheduleUtility.h"

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "liveops/events/Schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::LiveOps::Events::Schedule;
using Vellgate::LiveOps::Events::ScheduleRepeat;
using Vellgate::LiveOps::Events::ScheduleUtility;

// A caller's own schedule record; the winner must come back as this type.
struct NamedSchedule : Schedule {
    NamedSchedule(std::string label, Schedule schedule) : Schedule(schedule), name(std::move(label)) {}
    std::string name;
};

const DateTime Now(2023, 6, 15, 12, 0, 0, DateTimeKind::Utc);

// With no repeat and no end date there is one period, from Now + fromNow for the given length; a
// negative fromNow puts the start in the past.
Schedule Once(TimeSpan fromNow, TimeSpan length) {
    return Schedule(Now + fromNow, std::nullopt, ScheduleRepeat::None, 0, length);
}

TEST(ScheduleUtilityTest, EarliestStartWinsFirstListedOnTies) {
    const Schedule runningSinceYesterday = Once(TimeSpan::FromDays(-1), TimeSpan::FromDays(2));
    const Schedule startsInAnHour = Once(TimeSpan::FromHours(1), TimeSpan::FromDays(1));
    // Begun 7 days ago and 7.5 days long, it ends 12 hours from Now, while the one begun yesterday
    // ends 24 hours from Now. The "week" row therefore fails if the choice goes by the end instead
    // of the start.
    const Schedule runningSinceAWeek = Once(TimeSpan::FromDays(-7), TimeSpan::FromDays(7.5));
    const Schedule over = Once(TimeSpan::FromDays(-3), TimeSpan::FromDays(1));
    struct Case {
        const char* name;
        std::vector<NamedSchedule> schedules;
        const char* winner; // null: none
    };
    const std::vector<Case> cases = {
        {"running beats future, listed first",
         {{"running", runningSinceYesterday}, {"future", startsInAnHour}},
         "running"},
        {"running beats future, listed last",
         {{"future", startsInAnHour}, {"running", runningSinceYesterday}},
         "running"},
        {"earlier begun wins though it ends sooner",
         {{"yesterday", runningSinceYesterday}, {"week", runningSinceAWeek}},
         "week"},
        {"identical schedules: the first", {{"first", startsInAnHour}, {"second", startsInAnHour}}, "first"},
        {"schedules without a period are skipped", {{"over", over}, {"future", startsInAnHour}}, "future"},
        {"all over", {{"over", over}}, nullptr},
        {"empty list", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ScheduleUtility::GetCurrentOrNextPeriod(c.schedules, Now);
        if (c.winner == nullptr) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        const NamedSchedule& winner = result->first;
        EXPECT_EQ(winner.name, c.winner);
        // The period must equal what the winner computes for itself, so a right name paired with
        // another schedule's period fails.
        EXPECT_EQ(result->second, *winner.GetCurrentOrNextPeriod(Now));
    }
}

TEST(ScheduleUtilityTest, PointerElementsComeBackAsTheSamePointerAndNullsAreSkipped) {
    auto future = std::make_shared<Schedule>(Once(TimeSpan::FromHours(2), TimeSpan::FromHours(1)));
    auto sooner = std::make_shared<Schedule>(Once(TimeSpan::FromHours(1), TimeSpan::FromHours(1)));
    // The sooner schedule stands after the later one, so taking the first non-null entry would
    // fail; nulls sit at both ends of the list.
    const std::vector<std::shared_ptr<Schedule>> shared = {nullptr, future, sooner, nullptr};
    const auto fromShared = ScheduleUtility::GetCurrentOrNextPeriod(shared, Now);
    ASSERT_TRUE(fromShared.has_value());
    EXPECT_EQ(fromShared->first, sooner);
    EXPECT_EQ(fromShared->second.start(), Now + TimeSpan::FromHours(1));

    const std::vector<const Schedule*> raw = {future.get(), nullptr};
    const auto fromRaw = ScheduleUtility::GetCurrentOrNextPeriod(raw, Now);
    ASSERT_TRUE(fromRaw.has_value());
    EXPECT_EQ(fromRaw->first, future.get());
}

} // namespace
