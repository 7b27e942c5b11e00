// Pickup lines and arcs: the straight row, lane snapping (halves to the
// even lane), a lane change on the diagonal at the changed z, the designer
// fit, and the arc's layout, its stretch on a speed change and the rows
// outside the designers' data (one pickup or none, a height above the
// apex).

#include "interactables/PickupCurve.h"
#include "interactables/PickupLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;
using Vellgate::Interactables::PickupCurve;
using Vellgate::Interactables::PickupJump;
using Vellgate::Interactables::PickupLine;

constexpr float Eps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Eps) << what;
    EXPECT_NEAR(actual.y, expected.y, Eps) << what;
    EXPECT_NEAR(actual.z, expected.z, Eps) << what;
}

// Lane changes at 10 units/s of sideways speed while running 20 units/s:
// one lane takes 4 units of track.
PickupLine Line(PickupLine::Settings& settings) {
    return PickupLine(
        10.0f, [] { return 20.0f; }, &settings);
}

TEST(PickupLineTest, AStraightRowIsSpacedAlongTheTrackAndOneWaypointHasNone) {
    PickupLine::Settings single;
    EXPECT_EQ(Line(single).count(), 0);
    EXPECT_EQ(PickupLine(
                  10.0f, [] { return 20.0f; }, nullptr)
                  .count(),
              0)
        << "default settings";

    PickupLine::Settings straight;
    straight._waypoints = {Vector3(0.0f), Vector3(0.0f, 0.0f, 19.0f)};
    const PickupLine line = Line(straight);
    ASSERT_EQ(line.count(), 11);
    for (int i = 0; i < line.count(); ++i)
        ExpectNear(line.Evaluate(i), Vector3(0.0f, 0.5f, 1.9f * static_cast<float>(i)), "1.9 apart plus the offset");

    // A waypoint on top of the one before it adds nothing (no direction to
    // step along), rather than pickups at undefined positions.
    PickupLine::Settings doubled;
    doubled._waypoints = {Vector3(0.0f), Vector3(0.0f), Vector3(0.0f, 0.0f, 3.8f), Vector3(0.0f, 0.0f, 3.8f)};
    const PickupLine repeated = Line(doubled);
    ASSERT_EQ(repeated.count(), 3);
    ExpectNear(repeated.Evaluate(0), Vector3(0.0f, 0.5f, 0.0f), "the start once");
    ExpectNear(repeated.Evaluate(2), Vector3(0.0f, 0.5f, 3.8f), "the end once");
}

TEST(PickupLineTest, WaypointsSnapToTheNearestLaneHalvesToTheEvenOne) {
    struct Row {
        float x;
        float lane;
    };
    for (const Row row : {Row{3.0f, 4.0f}, Row{1.0f, 0.0f}, Row{-2.6f, -2.0f}, Row{-1.0f, 0.0f}, Row{5.0f, 4.0f},
                          Row{0.9f, 0.0f}, Row{1.1f, 2.0f}})
        EXPECT_EQ(PickupLine::SnapToLane(row.x), row.lane) << row.x;
}

TEST(PickupLineTest, ALaneChangePlacesTwoPickupsOnTheDiagonalAtTheChangedZ) {
    PickupLine::Settings settings;
    // The designer's z of the changing waypoint (9) is replaced by the end
    // of the lane change; the last waypoint has no change and keeps its z.
    settings._waypoints = {Vector3(0.0f), Vector3(0.0f, 0.0f, 3.8f), Vector3(2.2f, 0.0f, 9.0f),
                           Vector3(2.0f, 0.0f, 11.6f)};
    const PickupLine line = Line(settings);
    EXPECT_FLOAT_EQ(line.laneChangeProgressDistance(), 4.0f);
    ExpectNear(settings._waypoints[2], Vector3(2.0f, 0.0f, 3.8f + 4.0f), "one lane-change distance further");
    ExpectNear(settings._waypoints[3], Vector3(2.0f, 0.0f, 11.6f), "no lane change: z kept");
    // 3 on the first straight (3.8 / 1.9 = 2 steps, both ends), 2 on the
    // diagonal, then the rest of the straight.
    ASSERT_GE(line.count(), 5);
    ExpectNear(line.Evaluate(2), Vector3(0.0f, 0.5f, 3.8f), "the joint");
    ExpectNear(line.Evaluate(3), Vector3(1.0f, 0.5f, 5.8f), "half way");
    ExpectNear(line.Evaluate(4), Vector3(2.0f, 0.5f, 7.8f), "end of the change");
    ExpectNear(line.Evaluate(line.count() - 1), Vector3(2.0f, 0.5f, 11.6f), "last");
    EXPECT_THROW(line.Evaluate(line.count()), std::exception);
}

TEST(PickupLineTest, TheDesignerFitMakesStraightsWholeSpacingsAndAddsAheadOfTheLast) {
    PickupLine::Settings settings;
    EXPECT_EQ(PickupLine::Settings{{}}.OnWaypointAdded(), Vector3(0.0f));
    settings._waypoints = {Vector3(0.3f, 0.0f, 0.5f), Vector3(0.0f, 1.0f, 4.75f)};
    EXPECT_EQ(settings.OnWaypointAdded(), Vector3(0.0f, 1.0f, 5.75f));
    PickupLine line = Line(settings);
    line.AdjustWaypointPositionsToFitDesiredSpacing();
    ExpectNear(settings._waypoints[0], Vector3(0.0f), "the first waypoint is the origin");
    // 4.75 / 1.9 = 2.5, a half going away from zero: 3 spacings.
    ExpectNear(settings._waypoints[1], Vector3(0.0f, 1.0f, 5.7f), "whole spacings, y kept");
}

// v 10, g 20: the apex 2.5 high at 0.5 s, the whole jump 1 s.
constexpr PickupJump Jump{10.0f, 20.0f, 1.0f};

TEST(PickupCurveTest, TheArcFollowsTheJumpAndStretchesWithoutRecalculation) {
    const PickupCurve curve(Jump, 11.0f, Vector3(1.0f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(curve.count(), 10) << "11 units of arc / 1.1";
    EXPECT_NEAR(curve.spacingZ(), 11.0f / 9.0f, Eps);
    ExpectNear(curve.Evaluate(0), Vector3(1.0f, 0.5f, 0.0f), "take-off plus offsets");
    const float t = 5.0f * (11.0f / 9.0f) / 11.0f;
    ExpectNear(curve.Evaluate(5), Vector3(1.0f, 0.5f + 10.0f * t - 10.0f * t * t, 11.0f * t), "on the arc");

    PickupCurve stretched = curve;
    stretched.SetSpeed(22.0f, false);
    EXPECT_EQ(stretched.count(), 10);
    EXPECT_FLOAT_EQ(stretched.spacingZ(), curve.spacingZ());
    for (int i = 0; i < curve.count(); ++i) {
        EXPECT_NEAR(stretched.Evaluate(i).y, curve.Evaluate(i).y, Eps) << "same height";
        EXPECT_NEAR(stretched.Evaluate(i).z, 2.0f * curve.Evaluate(i).z, Eps) << "twice along the track";
    }
    stretched.SetSpeed(22.0f, true);
    EXPECT_EQ(stretched.count(), 20);
}

TEST(PickupCurveTest, LimitsAndRowsOutsideTheDesignersData) {
    PickupCurve::Settings settings;
    settings.overrideHeight = true;
    settings.minHeight = 1.875f; // passed at t 0.25 and 0.75
    PickupCurve curve(Jump, 10.0f, std::nullopt, &settings);
    EXPECT_NEAR(curve.length(), 7.5f, Eps);
    settings.overrideLength = true;
    settings.maxLength = 5.0f;
    curve.SetSettings(settings);
    EXPECT_NEAR(curve.length(), 5.0f, Eps) << "the shorter of the two";

    struct Row {
        const char* name;
        float minHeight;
        float maxLength;
        bool overrideHeight;
        int count;
        float length;
    };
    const Row rows[] = {
        {"a height above the apex ends at the apex", 4.0f, 0.0f, true, 4, 5.0f},
        {"one pickup", 0.0f, 1.5f, false, 1, 1.5f},
        {"none", 0.0f, 0.5f, false, 0, 0.5f},
    };
    for (const Row& row : rows) {
        PickupCurve::Settings s;
        s.overrideHeight = row.overrideHeight;
        s.minHeight = row.minHeight;
        s.overrideLength = !row.overrideHeight;
        s.maxLength = row.maxLength;
        const PickupCurve c(Jump, 10.0f, std::nullopt, &s);
        EXPECT_EQ(c.count(), row.count) << row.name;
        EXPECT_NEAR(c.length(), row.length, Eps) << row.name;
        if (row.count <= 1) {
            EXPECT_EQ(c.spacingZ(), 0.0f) << row.name;
        }
        for (int i = 0; i < c.count(); ++i) {
            const Vector3 p = c.Evaluate(i);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << row.name;
        }
    }
}

} // namespace
