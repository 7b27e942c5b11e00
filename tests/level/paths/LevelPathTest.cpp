/*
 * Checks how a search picks one path among several candidates, and how line and spline paths turn
 * a parameter t into a position, a closest point or a move. The fixture creates its paths as
 * components of scene objects while a runtime is alive, and the tests either send candidates
 * through Search, which gathers the results of the static search in a Found, or call a path
 * directly. In both kinds of path t counts points: a whole value lies on a point, a fraction
 * between that point and the next. Googletest builds a new fixture for each test, so lanes and
 * spline can be changed freely.
 */
#include "engine/base/VectorUtil.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/paths/LinePath.h"
#include "level/paths/SplinePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level::Paths;
using Engine::Vector3;
using Type = LevelPath::LevelPathType;

// The cross product of Up and Forward is (1, 0, 0), so for a runner facing this way a larger x is
// to the right.
constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
constexpr Vector3 Up{0.0f, 1.0f, 0.0f};

// Three parallel lanes at x 0, 2 and 4 from z 0 to 20, and an S-shaped
// spline beside them.
class PathFixture : public ::testing::Test {
protected:
    PathFixture() {
        for (float x : {0.0f, 2.0f, 4.0f})
            lanes.push_back(Line({{x, 0, 0}, {x, 0, 10}, {x, 0, 20}}));
        spline = Engine::SceneObject::Create("S")->AddComponent<SplinePath>();
        // The handles reach 3 units both ways along z, so the curve passes through each point
        // parallel to z while it swings out to x 3 and back to 0.
        spline->points = {PathPoint({0, 0, 0}, {0, 0, 3}, {0, 0, -3}, Up),
                          PathPoint({3, 0, 10}, {0, 0, 3}, {0, 0, -3}, Up),
                          PathPoint({0, 0, 20}, {0, 0, 3}, {0, 0, -3}, Up)};
    }

    // Points are world positions here as well, because the new object's transform is never moved.
    LinePath* Line(std::vector<Vector3> at) {
        auto* line = Engine::SceneObject::Create("Line")->AddComponent<LinePath>();
        for (Vector3 p : at)
            line->points.push_back(PathPoint(p));
        return line;
    }

    // What one search returns: whether it succeeded, the chosen path, the closest position on it
    // and the t of that position.
    struct Found {
        bool ok;
        LevelPath* path;
        Vector3 at;
        float t;
    };
    // Travel direction and up vector are fixed to Forward and Up, so a test varies only the
    // candidates, the position, the side, the limit and the type mask.
    Found Search(std::vector<LevelPath*> candidates, Vector3 from, RelativeDirection direction, float maxDistance,
                 Type mask = Type::Any) {
        // Value-initialised, so each field has a defined value to compare even when the search
        // finds nothing.
        Found f{};
        f.ok = LevelPath::TryGetNearestPathAndPosition(candidates, from, Forward, Up, direction, mask, f.path, f.at,
                                                       f.t, maxDistance);
        return f;
    }

    // Declared before the paths and constructed before the constructor's body runs, so the runtime
    // exists when the first scene object is created. The pointers below do not own the paths.
    Engine::Runtime runtime;
    std::vector<LinePath*> lanes;
    SplinePath* spline = nullptr;
};

TEST_F(PathFixture, SidesFollowTheLeftHandedCrossProduct) {
    const Vector3 runner{2, 0, 5};
    EXPECT_EQ(LevelPath::CalculateRelativeDirectionLeftRight(runner, Forward, Up, {4, 0, 5}), RelativeDirection::Right);
    EXPECT_EQ(LevelPath::CalculateRelativeDirectionLeftRight(runner, Forward, Up, {0, 0, 5}), RelativeDirection::Left);
    // The target is straight ahead: its offset (0, 0, 4) is parallel to Forward, the cross product
    // vanishes and neither side is chosen.
    EXPECT_EQ(LevelPath::CalculateRelativeDirectionLeftRight(runner, Forward, Up, {2, 0, 9}), RelativeDirection::None);

    // Both candidates are 2 units from the runner, so distance cannot decide and the requested
    // side has to.
    const Found right = Search({lanes[0], lanes[2]}, runner, RelativeDirection::Right, 10.0f);
    ASSERT_TRUE(right.ok);
    EXPECT_EQ(right.path, lanes[2]);
    EXPECT_EQ(right.at, Vector3(4, 0, 5));
    // z 5 is halfway along the first segment, which runs from z 0 to 10, hence t 0.5.
    EXPECT_FLOAT_EQ(right.t, 0.5f);
    EXPECT_EQ(Search({lanes[0], lanes[2]}, runner, RelativeDirection::Left, 10.0f).path, lanes[0]);
}

TEST_F(PathFixture, BesideMeansACosineStrictlyBelowTheLimit) {
    // Walk the target's x until the computed |cos| is exactly 0.15.
    float x = 6.59f;
    // The cosine for a target at (v, 0, 1) is 1 / sqrt(v * v + 1), which falls as v grows; at v
    // 6.59 it is already very close to 0.15.
    const auto cosine = [&](float v) { return std::fabs(Engine::Dot(Engine::Normalized(Vector3(v, 0, 1)), Forward)); };
    // Moves one representable float at a time, outwards while the cosine is too large and inwards
    // while it is too small. The step limit ends the loop if no float hits the value exactly, and
    // the assertion after it tells the two outcomes apart.
    for (int i = 0; i < 1000000 && cosine(x) != LevelPath::MaxDistanceDotProduct; ++i)
        x = std::nextafter(x, cosine(x) > LevelPath::MaxDistanceDotProduct ? 100.0f : 0.0f);
    ASSERT_EQ(cosine(x), LevelPath::MaxDistanceDotProduct);
    EXPECT_FALSE(LevelPath::IsDirectlyNextTo({0, 0, 0}, Forward, {x, 0, 1}));
    // One percent further out the cosine is about 0.1485, just under the limit, so the target now
    // counts as beside.
    EXPECT_TRUE(LevelPath::IsDirectlyNextTo({0, 0, 0}, Forward, {x * 1.01f, 0, 1}));

    // A lane on the right but ahead at a shallow angle is no lane change.
    LinePath* ahead = Line({{4, 0, 10}, {4, 0, 20}});
    // The lane's closest point is its start, offset (2, 0, 10) from the runner. That is about 10.2
    // away, well within 20, but the cosine is about 0.98, so the angle is what rules it out.
    EXPECT_FALSE(Search({ahead}, {2, 0, 0}, RelativeDirection::Right, 20.0f).ok);
}

TEST_F(PathFixture, TheSearchTakesOnlyCandidatesStrictlyInsideTheMaximumDistance) {
    Vector3 closest;
    float t = 0;
    // The lane at x 4 is exactly 2 units from x 2. The path accepts a distance equal to its limit,
    // while the search wants a smaller one, so 2 fails there and 2.001 passes.
    EXPECT_TRUE(lanes[2]->TryGetClosestPoint({2, 0, 5}, 2.0f, closest, t)); // the path's own limit is inclusive
    EXPECT_FALSE(Search({lanes[2]}, {2, 0, 5}, RelativeDirection::None, 2.0f).ok);
    EXPECT_TRUE(Search({lanes[2]}, {2, 0, 5}, RelativeDirection::None, 2.001f).ok);
}

TEST_F(PathFixture, TiesKeepTheEarlierCandidate) {
    // Both lanes are 2 units away. Swapping them in the list swaps the winner, so the order of
    // candidates is part of the search's contract.
    EXPECT_EQ(Search({lanes[0], lanes[2]}, {2, 0, 5}, RelativeDirection::None, 10.0f).path, lanes[0]);
    EXPECT_EQ(Search({lanes[2], lanes[0]}, {2, 0, 5}, RelativeDirection::None, 10.0f).path, lanes[2]);
}

TEST_F(PathFixture, EmptySetsMasksAndPathEnds) {
    const Found none = Search({}, {2, 0, 5}, RelativeDirection::None, 10.0f);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.path, nullptr);
    EXPECT_EQ(none.at, Vector3(0.0f));
    EXPECT_EQ(none.t, 0.0f);

    // The middle lane runs straight through (2, 0, 5), so at distance 0 it wins whenever the mask
    // lets it take part.
    std::vector<LevelPath*> all = {lanes[0], lanes[1], lanes[2]};
    // A mask without bits matches no path type, however close the path is.
    EXPECT_FALSE(Search(all, {2, 0, 5}, RelativeDirection::None, 10.0f, static_cast<Type>(0)).ok);
    lanes[1]->pathType = Type::Drone;
    EXPECT_NE(Search(all, {2, 0, 5}, RelativeDirection::None, 10.0f, Type::Primary).path, lanes[1]);
    // One shared bit is enough: the lane is a Drone path and the mask also names another type.
    EXPECT_EQ(Search(all, {2, 0, 5}, RelativeDirection::None, 10.0f, Type::Drone | Type::TransitionToRoof).path,
              lanes[1]);
    EXPECT_EQ(Search(all, {2, 0, 5}, RelativeDirection::None, 10.0f, Type::Any).path, lanes[1]);

    // At a junction the ending path loses to the one starting there.
    LinePath* next = Line({{4, 0, 20}, {4, 0, 40}});
    // Both paths touch (4, 0, 20) at distance 0 and the ending one comes first in the list, so the
    // tie rule alone would choose it. It loses because a path is no candidate at its own end.
    EXPECT_EQ(Search({lanes[2], next}, {4, 0, 20}, RelativeDirection::None, 10.0f).path, next);
    // The rule holds without a rival too: the ending path is not kept as a last resort.
    EXPECT_FALSE(Search({lanes[2]}, {4, 0, 20}, RelativeDirection::None, 10.0f).ok);
}

TEST_F(PathFixture, SplinePositionsHitTheirPointsExactly) {
    // A moved and turned transform makes local and world positions differ, so a missing
    // transformation would show.
    spline->transform()->setPosition({5, 1, 2});
    spline->transform()->setEulerAngles({0, 30, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(spline->GetPos(static_cast<float>(i)),
                  spline->transform()->TransformPoint(spline->points[i].localPosition));
    // t runs from 0 to 2 for three points; 7.5 and -1 are clamped to the last and the first point.
    EXPECT_EQ(spline->GetPos(7.5f), spline->transform()->TransformPoint(spline->points[2].localPosition));
    EXPECT_EQ(spline->GetPos(-1.0f), spline->transform()->TransformPoint(spline->points[0].localPosition));

    // Straight handles along z make a spline through such points straight.
    SplinePath* straight = Engine::SceneObject::Create("Straight")->AddComponent<SplinePath>();
    straight->points = {PathPoint({1, 0, 0}), PathPoint({1, 0, 1})};
    EXPECT_NEAR(straight->GetPos(0.37f).x, 1.0f, 1e-6f);
    EXPECT_NEAR(Engine::Dot(straight->GetForward(0.25f), Forward), 1.0f, 1e-5f);
    EXPECT_NEAR(Engine::Dot(straight->GetRight(0.25f), Vector3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_NEAR(Engine::Dot(straight->GetUp(0.25f), Up), 1.0f, 1e-5f);
}

TEST_F(PathFixture, AOnePointSplineHasNoLengthAndNoClosestPoint) {
    SplinePath* one = Engine::SceneObject::Create("One")->AddComponent<SplinePath>();
    one->points = {PathPoint({1, 2, 3})};
    EXPECT_EQ(one->GetMaxT(), 0.0f);
    EXPECT_EQ(one->GetPos(0.6f), Vector3(1, 2, 3));
    // Filled with odd values so that the zeros expected below prove that a failed query overwrites
    // its outputs.
    Vector3 closest{9, 9, 9};
    float t = 5;
    // The query lies on the point itself with a wide limit, so the refusal comes from the missing
    // segment and not from distance.
    EXPECT_FALSE(one->TryGetClosestPoint({1, 2, 3}, 100.0f, closest, t));
    EXPECT_EQ(closest, Vector3(0.0f));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(one->numBounds(), 0);
}

TEST_F(PathFixture, SplineClosestPointsMatchADenseSearch) {
    // One query beside the bulge, two beside the curve's halves and one before its start, where
    // the closest point falls on the end of the curve.
    for (Vector3 query : {Vector3(3, 1, 10), Vector3(-1, 0, 4), Vector3(2.5f, 0, 15), Vector3(0, 0, -3)}) {
        Vector3 closest;
        float t = 0;
        ASSERT_TRUE(spline->TryGetClosestPoint(query, 50.0f, closest, t));
        float best = std::numeric_limits<float>::max();
        // 20001 samples, 0.0001 apart, cover the whole range of t from 0 to 2 and give a reference
        // distance independent of the closest-point method.
        for (int i = 0; i <= 20000; ++i)
            best = std::min(best, Engine::Distance(spline->GetPos(i * 0.0001f), query));
        EXPECT_NEAR(Engine::Distance(closest, query), best, 2e-3f) << query.x << "," << query.z;
        // The returned t and position have to describe the same point, since callers may go on
        // from either.
        EXPECT_NEAR(Engine::Distance(spline->GetPos(t), closest), 0.0f, 1e-4f);
    }
    Vector3 closest;
    float t = 0;
    // The curve never goes beyond x 3, so it is about 27 units away, far outside the limit of 5.
    EXPECT_FALSE(spline->TryGetClosestPoint({30, 0, 10}, 5.0f, closest, t));
}

TEST_F(PathFixture, SplineMoveAlongStopsAtEitherEnd) {
    Vector3 pos = spline->GetPos(2.0f);
    float t = 2.0f;
    bool end = false;
    spline->MoveAlong(pos, t, 1.0f, end);
    EXPECT_TRUE(end);
    EXPECT_EQ(t, 2.0f);
    EXPECT_EQ(pos, spline->GetPos(2.0f));

    pos = spline->GetPos(0.0f);
    t = 0.0f;
    // On a spline a negative distance goes backwards, so from t 0 it meets the end at once. A line
    // path treats the sign differently, as LinePositionsAndMoves shows.
    spline->MoveAlong(pos, t, -1.0f, end);
    EXPECT_TRUE(end);
    EXPECT_EQ(t, 0.0f);

    // An ordinary move covers the distance along the curve.
    pos = spline->GetPos(0.5f);
    t = 0.5f;
    const Vector3 start = pos;
    spline->MoveAlong(pos, t, 0.5f, end);
    EXPECT_FALSE(end);
    EXPECT_GT(t, 0.5f);
    // This is the straight distance between the two positions, slightly shorter than the 0.5
    // travelled along the curve; the tolerance absorbs the difference.
    EXPECT_NEAR(Engine::Distance(start, pos), 0.5f, 1e-2f);
    float unchanged = t;
    // NaN fails every ordered comparison, so it could slip past range checks; t has to come out as
    // it went in.
    spline->MoveAlong(pos, t, std::numeric_limits<float>::quiet_NaN(), end);
    EXPECT_EQ(t, unchanged);
}

TEST_F(PathFixture, LinePositionsAndMoves) {
    LinePath* line = lanes[1];
    EXPECT_EQ(line->GetPos(1.0f), Vector3(2, 0, 10));
    LinePath* two = Line({{0, 0, 0}, {2, 0, 4}});
    // Halfway in t is halfway between the two points, also when the segment is slanted.
    EXPECT_EQ(two->GetPos(0.5f), Vector3(1, 0, 2));
    EXPECT_EQ(line->GetRight(0.5f), Vector3(1, 0, 0));
    EXPECT_EQ(line->GetUp(0.5f), Up);

    // A negative distance moves forwards by its magnitude.
    Vector3 pos{2, 0, 5};
    float t = 0.5f;
    // Starts as true so that the check after the move proves the flag was written.
    bool end = true;
    line->MoveAlong(pos, t, -3.0f, end);
    EXPECT_FALSE(end);
    EXPECT_EQ(pos, Vector3(2, 0, 8));
    EXPECT_FLOAT_EQ(t, 0.8f);
    // From z 8 the first 2 units reach the middle point at z 10 and the other 2 go into the next
    // segment: z 12, and t 1 + 2 / 10 = 1.2.
    line->MoveAlong(pos, t, 4.0f, end); // across the middle point
    EXPECT_EQ(pos, Vector3(2, 0, 12));
    EXPECT_FLOAT_EQ(t, 1.2f);
    // Past the last point: it stops on it and drops the rest.
    line->MoveAlong(pos, t, 100.0f, end);
    EXPECT_TRUE(end);
    EXPECT_EQ(pos, Vector3(2, 0, 20));
    EXPECT_EQ(t, 2.0f);
}

TEST_F(PathFixture, SegmentBoxesFollowMovesButNotRotationsAlone) {
    Vector3 closest;
    float t = 0;
    ASSERT_TRUE(spline->TryGetClosestPoint({0, 0, 0}, 100.0f, closest, t));
    // Copied, since later queries may change the path's own box. Each read of a box in this test
    // follows a closest-point query.
    const Engine::Bounds before = spline->segmentBounds(0);
    EXPECT_NEAR(before.min().z, 0.0f, 1e-4f);

    spline->transform()->setPosition({10, 0, 0});
    ASSERT_TRUE(spline->TryGetClosestPoint({10, 0, 0}, 100.0f, closest, t));
    // The path moved 10 units along x, and the box has to move with it or the query at the new
    // place would look in the wrong spot.
    EXPECT_NEAR(spline->segmentBounds(0).min().x, before.min().x + 10.0f, 1e-4f);
    EXPECT_NEAR(Engine::Distance(closest, Vector3(10, 0, 0)), 0.0f, 1e-3f);

    const Engine::Bounds moved = spline->segmentBounds(0);
    spline->transform()->setEulerAngles({0, 90, 0});
    ASSERT_TRUE(spline->TryGetClosestPoint({10, 0, 0}, 100.0f, closest, t));
    // After a quarter turn in place the box is still exactly the one from before the turn. Code
    // that only rotates a path cannot count on new boxes.
    EXPECT_EQ(spline->segmentBounds(0), moved);
}

TEST_F(PathFixture, ASplineOfMoreThan33PointsIsRefusedWhenItWakes) {
    std::vector<std::string> errors;
    // Collects errors and exceptions only, so other log messages do not disturb the counts below.
    auto s = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Exception || type == Engine::LogType::Error) errors.push_back(message);
        });
    const auto make = [&](const char* name, int count) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // Kept inactive until the points are in, so that the path wakes with its final count; the
        // check on that count happens at waking.
        object->SetActive(false);
        auto* path = object->AddComponent<SplinePath>();
        for (int i = 0; i < count; ++i)
            path->points.push_back(PathPoint(Vector3(0, 0, static_cast<float>(i))));
        object->SetActive(true);
        return path;
    };
    SplinePath* fits = make("Fits", 33);
    EXPECT_FALSE(fits->refused());
    EXPECT_TRUE(errors.empty());
    Vector3 closest;
    float t = 0;
    // z 31.5 lies in the last segment, from 31 to 32, so this succeeds only if the boxes reach the
    // end of the longest path allowed.
    EXPECT_TRUE(fits->TryGetClosestPoint({0, 0, 31.5f}, 1.0f, closest, t));
    // 33 points have 32 segments between them, with one box each.
    EXPECT_EQ(fits->numBounds(), 32);

    SplinePath* tooLong = make("TooLong", 34);
    EXPECT_TRUE(tooLong->refused());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Spline path 'TooLong' has 34 points"), std::string::npos) << errors[0];
    // The query lies on the path itself, so only the refusal can make it fail.
    EXPECT_FALSE(tooLong->TryGetClosestPoint({0, 0, 20}, 1.0f, closest, t));
    // Refusal affects the closest-point search; positions are still computed, here at the 34th
    // point.
    EXPECT_EQ(tooLong->GetPos(33.0f), Vector3(0, 0, 33));
}

} // namespace
