/*
 * Checks that a hand-driven clock keeps two separate readings, a UTC wall time and an uptime:
 * advancing moves both, while setting the date moves only the first. The 32-bit tick counter
 * follows the uptime alone, and local time is the wall time shifted by the installed zone. That
 * zone is shared through static calls, so the fixture that installs one resets it after its test.
 * Checks against the machine's clock allow a tolerance, because time passes between two readings.
 */
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/TickCount.h"
#include "engine/platform/VirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

TEST(VirtualClock, AdvanceMovesWallTimeAndUptimeTogether) {
    Engine::VirtualClock clock(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromSeconds(100));
    for (int frame = 0; frame < 60; ++frame) {
        // A frame is 166,666.67 ticks and rounds to 166,667, so 60 frames add 10,000,020 ticks, 20
        // more than a full second.
        clock.AdvanceSeconds(1.0 / 60.0);
    }
    // 60 frames of 1/60 s, each rounded to the nearest tick.
    EXPECT_EQ(clock.utcNow(), DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).AddTicks(60 * 166'667));
    EXPECT_EQ(clock.utcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.uptime(), TimeSpan::FromSeconds(100) + TimeSpan(60 * 166'667));
}

TEST(VirtualClock, SettingTheDateLeavesUptimeAlone) {
    Engine::VirtualClock clock;
    EXPECT_EQ(clock.utcNow(), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    clock.Advance(TimeSpan::FromSeconds(5));
    // The new date lies before the current one. Setting it is allowed, although Advance refuses a
    // negative step.
    clock.setUtcNow(DateTime(2023, 6, 1, DateTimeKind::Utc));
    EXPECT_EQ(clock.utcNow(), DateTime(2023, 6, 1, DateTimeKind::Utc));
    EXPECT_EQ(clock.uptime(), TimeSpan::FromSeconds(5));
}

// The tick counter is the uptime's whole milliseconds in 32 signed bits:
// it turns negative after 2^31 ms and wraps back to zero at 2^32 ms.
TEST(TickCount, IsTheUptimeInMillisecondsWrappedToThirtyTwoSignedBits) {
    // Part milliseconds are cut off, not rounded, so one tick short of a millisecond still gives
    // 0. At 2^31 ms the sign bit is set and the count reads as the lowest value, and 8 ms before
    // 2^32 it reads -8.
    const struct {
        std::int64_t uptimeTicks;
        std::int32_t expected;
    } rows[] = {
        {0, 0},
        {TimeSpan::TicksPerMillisecond - 1, 0},
        {TimeSpan::TicksPerMillisecond * 1234, 1234},
        {TimeSpan::TicksPerMillisecond * 2147483647LL, 2147483647},
        {TimeSpan::TicksPerMillisecond * 2147483648LL, -2147483647 - 1},
        {TimeSpan::TicksPerMillisecond * (4294967296LL - 8), -8},
        {TimeSpan::TicksPerMillisecond * 4294967296LL, 0},
    };
    for (const auto& row : rows) {
        Engine::VirtualClock clock(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan(row.uptimeTicks));
        EXPECT_EQ(Engine::TickCount(clock), row.expected) << row.uptimeTicks;
    }
    // The wall clock does not move it.
    Engine::VirtualClock clock(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan::FromSeconds(2));
    clock.setUtcNow(DateTime(2030, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(Engine::TickCount(clock), 2000);
}

TEST(VirtualClock, RejectsGoingBackAndRunningOffTheCalendar) {
    Engine::VirtualClock clock;
    EXPECT_THROW(clock.Advance(TimeSpan::FromSeconds(-1)), Engine::ArgumentOutOfRangeError);
    clock.setUtcNow(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_THROW(clock.Advance(TimeSpan::FromSeconds(2)), Engine::ArgumentOutOfRangeError);
    // Neither failed Advance may leave a trace: the second one overruns the calendar on the wall
    // time, and the uptime must not have moved by then.
    EXPECT_EQ(clock.uptime(), TimeSpan::Zero);
}

class ClockLocalTime : public ::testing::Test {
protected:
    void SetUp() override { Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan(2, 0, 0))); }
    void TearDown() override { Engine::TimeZone::Reset(); }
};

TEST_F(ClockLocalTime, LocalNowFollowsTheInstalledZone) {
    Engine::VirtualClock clock(DateTime(2024, 3, 1, 23, 30, 0, DateTimeKind::Utc));
    // 23:30 UTC plus the fixture's two hours crosses midnight, so the day changes as well as the
    // hour.
    const DateTime local = clock.localNow();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 3, 2, 1, 30, 0));

    Engine::MachineClock system;
    const DateTime utc = system.utcNow();
    EXPECT_LE(system.localNow() - utc - TimeSpan(2, 0, 0), TimeSpan::FromSeconds(5));
}

TEST(MachineClock, WallTimeMatchesTheSystemAndUptimeGrows) {
    Engine::MachineClock clock;
    const auto expectedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const DateTime now = clock.utcNow();
    EXPECT_EQ(now.kind(), DateTimeKind::Utc);
    EXPECT_NEAR(static_cast<double>(now.ToUnixTimeMilliseconds()), static_cast<double>(expectedMs), 5000.0);

    const TimeSpan first = clock.uptime();
    EXPECT_GT(first, TimeSpan::Zero);
    EXPECT_GE(clock.uptime(), first);
}

} // namespace
