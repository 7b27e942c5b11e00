#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/MachineClock.h"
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
    clock.setUtcNow(DateTime(2023, 6, 1, DateTimeKind::Utc));
    EXPECT_EQ(clock.utcNow(), DateTime(2023, 6, 1, DateTimeKind::Utc));
    EXPECT_EQ(clock.uptime(), TimeSpan::FromSeconds(5));
}

TEST(VirtualClock, RejectsGoingBackAndRunningOffTheCalendar) {
    Engine::VirtualClock clock;
    EXPECT_THROW(clock.Advance(TimeSpan::FromSeconds(-1)), Engine::ArgumentOutOfRangeError);
    clock.setUtcNow(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_THROW(clock.Advance(TimeSpan::FromSeconds(2)), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(clock.uptime(), TimeSpan::Zero);
}

class ClockLocalTime : public ::testing::Test {
protected:
    void SetUp() override { Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan(2, 0, 0))); }
    void TearDown() override { Engine::TimeZone::Reset(); }
};

TEST_F(ClockLocalTime, LocalNowFollowsTheInstalledZone) {
    Engine::VirtualClock clock(DateTime(2024, 3, 1, 23, 30, 0, DateTimeKind::Utc));
    const DateTime local = clock.localNow();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 3, 2, 1, 30, 0));

    Engine::MachineClock system;
    const DateTime utc = system.utcNow();
    EXPECT_LE(system.localNow() - utc - TimeSpan(2, 0, 0), TimeSpan::FromSeconds(5));
}

TEST(MachineClock, WallTimeMatchesTheSystemAndUptimeGrows) {
    Engine::MachineClock clock;
    const auto expectedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    const DateTime now = clock.utcNow();
    EXPECT_EQ(now.kind(), DateTimeKind::Utc);
    EXPECT_NEAR(static_cast<double>(now.ToUnixTimeMilliseconds()), static_cast<double>(expectedMs), 5000.0);

    const TimeSpan first = clock.uptime();
    EXPECT_GT(first, TimeSpan::Zero);
    EXPECT_GE(clock.uptime(), first);
}

} // namespace
