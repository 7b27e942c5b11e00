/*
 * Checks the time-of-day and vector helpers against fixed values. Expected times are built from
 * one local date plus offsets, so a result that lands on the wrong day shows up as well as a wrong
 * hour.
 */
#include "core/streams/TimeUtility.h"
#include "core/streams/VectorMath.h"

#include <gtest/gtest.h>

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Streams::TimeUtility;
using Vellgate::Core::Streams::VectorMath;

namespace {

TimeSpan Hm(int h, int m, int s = 0) { return TimeSpan::FromSeconds(h * 3600 + m * 60 + s); }

TEST(TimeUtilityTest, ClampTimeOfDayTable) {
    struct Case {
        std::optional<TimeSpan> start, end;
        DateTime in, out;
    };
    const DateTime d(2024, 5, 6, 0, 0, 0, DateTimeKind::Local);
    auto at = [&](int day, int h, int m, int s = 0) { return d.AddDays(day) + Hm(h, m, s); };
    // Both ends belong to the window: 21:00:00 stays, 21:00:01 moves to 9:00 the next day. A
    // window from 22:00 to 6:00 spans midnight, so 3:00 stays and noon moves to 22:00. A missing
    // start, or equal ends, leaves the time unchanged.
    const Case cases[] = {
        {Hm(9, 0), Hm(21, 0), at(0, 8, 59, 30), at(0, 9, 0)}, {Hm(9, 0), Hm(21, 0), at(0, 21, 0), at(0, 21, 0)},
        {Hm(9, 0), Hm(21, 0), at(0, 21, 0, 1), at(1, 9, 0)},  {Hm(9, 0), Hm(21, 0), at(0, 12, 0), at(0, 12, 0)},
        {Hm(9, 0), Hm(21, 0), at(0, 9, 0), at(0, 9, 0)},      {Hm(22, 0), Hm(6, 0), at(0, 12, 0), at(0, 22, 0)},
        {Hm(22, 0), Hm(6, 0), at(0, 23, 0), at(0, 23, 0)},    {Hm(22, 0), Hm(6, 0), at(0, 3, 0), at(0, 3, 0)},
        {Hm(22, 0), Hm(6, 0), at(0, 6, 0), at(0, 6, 0)},      {std::nullopt, Hm(6, 0), at(0, 12, 0), at(0, 12, 0)},
        {Hm(6, 0), Hm(6, 0), at(0, 12, 0), at(0, 12, 0)},
    };
    for (const Case& c : cases) {
        const DateTime r = TimeUtility::ClampTimeOfDay(c.in, c.start, c.end);
        EXPECT_EQ(r, c.out) << c.in.ToString("o");
        EXPECT_EQ(r.kind(), DateTimeKind::Local);
    }
}

TEST(TimeUtilityTest, WithTimeOfDayDropsFractionsAndDays) {
    const DateTime t(2024, 3, 10, 17, 45, 12, 250, DateTimeKind::Local);
    // One day and 08:30:15.9; the day and the 900 ms must vanish, as must the 250 ms in t.
    const TimeSpan tod = TimeSpan::FromDays(1) + Hm(8, 30, 15) + TimeSpan::FromMilliseconds(900);
    const DateTime r = TimeUtility::WithTimeOfDay(t, tod);
    EXPECT_EQ(r, DateTime(2024, 3, 10, 8, 30, 15, DateTimeKind::Local));
    EXPECT_EQ(r.kind(), DateTimeKind::Local);
}

TEST(VectorMathTest, IntersectPlaneWithLine) {
    // Non-zero start values prove that a miss clears both outputs.
    Engine::Vector3 hit{9, 9, 9};
    float dist = 9;
    EXPECT_FALSE(VectorMath::IntersectPlaneWithLine({0, 0, 0}, {0, 1, 0}, {1, 2, 3}, {1, 0, 0}, hit, dist));
    EXPECT_EQ(hit, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(dist, 0.0f);
    // The plane is y = 0. The distance is signed: -2 here, although the direction points towards
    // the plane.
    EXPECT_TRUE(VectorMath::IntersectPlaneWithLine({0, 0, 0}, {0, 1, 0}, {1, 2, 3}, {0, -1, 0}, hit, dist));
    EXPECT_EQ(hit, Engine::Vector3(1, 0, 3));
    EXPECT_EQ(dist, -2.0f);
    // Products formed in double: 1e8 + 1 - 1e8 survives where float sums lose it.
    EXPECT_EQ(VectorMath::Dot({1e8f, 1.0f, -1e8f}, {1.0f, 1.0f, 1.0f}), 1.0f);
}

} // namespace
