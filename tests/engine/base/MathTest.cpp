/*
 * Checks the scalar, vector, quaternion, matrix, Rect and Bounds helpers against values worked out
 * by hand. Most tests walk a table of cases, and ExpectVec and ExpectEuler compare results with a
 * tolerance, the latter on the circle. The expectations fix conventions that other code can depend
 * on: a left-handed world, Euler angles reported from 0 up to 360, and zero or identity for
 * degenerate input.
 */
#include "engine/base/Bounds.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Rect.h"
#include "engine/base/VectorUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

constexpr float Tol = 1e-4f;

// The tolerance is absolute and applies to each component by itself, not to the distance between
// the points.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = Tol) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// Euler components compared on the circle, so 359.9999 matches 0.
void ExpectEuler(Vector3 expected, Vector3 actual, float tol = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // The range needs its own checks because DeltaAngle sees 360 and 0, or -30 and 330, as the
        // same angle.
        EXPECT_GE(actual[i], 0.0f);
        EXPECT_LT(actual[i], 360.0f);
        EXPECT_NEAR(0.0f, DeltaAngle(expected[i], actual[i]), tol) << "component " << i;
    }
}

} // namespace

// ---- scalars -----------------------------------------------------------

TEST(MathUtil, ApproximatelyUsesRelativeToleranceWithAbsoluteFloor) {
    // Near zero a relative tolerance shrinks to nothing, so the floor decides: 1e-44 is about 7 of
    // the smallest subnormal steps and passes, 1e-43 is about 71 and does not.
    struct Case {
        float a, b;
        bool expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},
        {0.0f, 0.0f, true},         {0.0f, 1e-44f, true},      // under 8 * Epsilon
        {0.0f, 1e-43f, false},      {1e6f, 1e6f + 0.5f, true}, // relative: 1e-6 of a million is 1
        {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Approximately(c.a, c.b)) << c.a << " vs " << c.b;
}

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2, and -2.5 gives -2.
TEST(MathUtil, RoundingToIntHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0}, {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},   {-2.6f, -3, -3, -2}, {0.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.round, RoundToInt(c.value)) << c.value;
        EXPECT_EQ(c.floor, FloorToInt(c.value)) << c.value;
        EXPECT_EQ(c.ceil, CeilToInt(c.value)) << c.value;
    }
    EXPECT_EQ(2.0f, Round(2.5f));
    // Casting an out-of-range float or a NaN to int is undefined in C++, so such values have to be
    // handled before the cast.
    EXPECT_EQ(std::numeric_limits<int>::max(), RoundToInt(1e20f));
    EXPECT_EQ(std::numeric_limits<int>::min(), FloorToInt(-1e20f));
    EXPECT_EQ(0, RoundToInt(std::numeric_limits<float>::quiet_NaN()));
}

TEST(MathUtil, SignTreatsZeroAsPositive) {
    EXPECT_EQ(1.0f, Sign(0.0f));
    // Negative zero compares equal to zero but has its sign bit set; a test of that bit would give
    // -1 here.
    EXPECT_EQ(1.0f, Sign(-0.0f));
    EXPECT_EQ(-1.0f, Sign(-3.0f));
    EXPECT_EQ(1.0f, Sign(3.0f));
}

// Repeat wraps negatives upwards, so -0.5 with length 2 becomes 1.5. PingPong runs up and back
// over twice the length: 2.5 has passed the turn at 2 by 0.5 and gives 1.5.
TEST(MathUtil, RepeatPingPongAndDeltaAngle) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f, 1.0f},  {2.5f, 2.0f, 0.5f, 1.5f},  {3.0f, 2.0f, 1.0f, 1.0f},
        {4.0f, 2.0f, 0.0f, 0.0f}, {-1.0f, 2.0f, 1.0f, 1.0f}, {-0.5f, 2.0f, 1.5f, 0.5f}, {370.0f, 360.0f, 10.0f, 350.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.repeat, Repeat(c.t, c.length), 1e-5f) << c.t;
        EXPECT_NEAR(c.pingPong, PingPong(c.t, c.length), 1e-5f) << c.t;
    }
    // A tiny negative value must not come back as the length itself.
    EXPECT_LT(Repeat(-1e-8f, 360.0f), 360.0f);

    struct Angles {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180 inclusive. A half turn is therefore reported as
    // +180 from either side, and 190 becomes -170.
    const Angles angles[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {0.0f, 190.0f, -170.0f}, {720.0f, 30.0f, 30.0f}, {-45.0f, 45.0f, 90.0f},
    };
    for (const Angles& a : angles)
        EXPECT_NEAR(a.delta, DeltaAngle(a.current, a.target), 1e-4f) << a.current << "->" << a.target;
}

TEST(MathUtil, InterpolationHelpers) {
    EXPECT_EQ(10.0f, Lerp(0.0f, 10.0f, 2.0f));
    EXPECT_EQ(20.0f, LerpUnclamped(0.0f, 10.0f, 2.0f));
    EXPECT_EQ(0.25f, InverseLerp(0.0f, 4.0f, 1.0f));
    EXPECT_EQ(1.0f, InverseLerp(0.0f, 4.0f, 9.0f));
    // An empty range would divide by zero; the answer is 0 instead.
    EXPECT_EQ(0.0f, InverseLerp(3.0f, 3.0f, 3.0f));
    // The short way from 350 to 10 is 20 degrees, so halfway is 360. Comparing through DeltaAngle
    // accepts that as 0.
    EXPECT_NEAR(0.0f, DeltaAngle(0.0f, LerpAngle(350.0f, 10.0f, 0.5f)), 1e-4f);
    EXPECT_EQ(3.0f, MoveTowards(1.0f, 10.0f, 2.0f));
    // The remaining 0.5 is less than the step of 2, so the result lands on the target instead of
    // passing it at 11.5.
    EXPECT_EQ(10.0f, MoveTowards(9.5f, 10.0f, 2.0f));
    EXPECT_NEAR(5.0f, DeltaAngle(0.0f, MoveTowardsAngle(350.0f, 10.0f, 15.0f)), 1e-4f); // across 0
    EXPECT_NEAR(10.0f, DeltaAngle(0.0f, MoveTowardsAngle(350.0f, 10.0f, 25.0f)), 1e-4f);
    EXPECT_EQ(0.5f, SmoothStep(0.0f, 1.0f, 0.5f));
    EXPECT_EQ(1.0f, SmoothStep(0.0f, 1.0f, 3.0f));
}

// The caller keeps the velocity between calls and passes it by reference. 600 frames at 1/60 s
// make ten seconds, over thirty times the smoothing time, so the value must have settled by then.
TEST(MathUtil, SmoothDampReachesTargetWithoutOvershootAndSurvivesPausedFrames) {
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 600; ++i) {
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(10.0f, value, 1e-3f);

    // At rest on the target, a zero-delta frame must not poison the velocity.
    velocity = 0.0f;
    EXPECT_EQ(10.0f, SmoothDamp(10.0f, 10.0f, velocity, 0.3f, 0.0f));
    EXPECT_TRUE(std::isfinite(velocity));
    // A paused frame in mid-motion must change neither position nor velocity, so that movement
    // resumes as it was.
    velocity = 2.0f;
    EXPECT_EQ(4.0f, SmoothDamp(4.0f, 10.0f, velocity, 0.3f, 0.0f));
    EXPECT_EQ(2.0f, velocity);

    // maxSpeed bounds the step.
    velocity = 0.0f;
    // The last two arguments multiply to 0.1, the farthest this step may go although the target is
    // 100 away. The extra 1e-5 allows for rounding.
    float step = SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(step, 0.1f + 1e-5f);
}

TEST(MathUtil, PowersOfTwo) {
    EXPECT_TRUE(IsPowerOfTwo(64));
    // The usual bit test x & (x - 1) also gives zero for 0, so zero has to be excluded separately.
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_FALSE(IsPowerOfTwo(65));
    EXPECT_EQ(64, NextPowerOfTwo(33));
    EXPECT_EQ(64, NextPowerOfTwo(64));
    EXPECT_EQ(0, NextPowerOfTwo(0));
    // 7 is 1 away from 8 and 3 from 4; 19 is 3 away from 16 and 13 from 32.
    EXPECT_EQ(8, ClosestPowerOfTwo(7));
    EXPECT_EQ(16, ClosestPowerOfTwo(19));
}

// ---- vectors -----------------------------------------------------------

TEST(VectorUtil, CrossIsLeftHandedWorld) {
    // Operand order matters, since swapping the two vectors negates the result.
    ExpectVec(Vec3::Forward, Cross(Vec3::Right, Vec3::Up));
    ExpectVec(Vec3::Right, Cross(Vec3::Up, Vec3::Forward));
}

TEST(VectorUtil, DegenerateVectorsGiveZeroNotNaN) {
    // The vector is not zero, but it is too short for its direction to be meaningful and is
    // treated as zero.
    ExpectVec(Vec3::Zero, Normalized(Vector3(1e-6f, 0.0f, 0.0f)));
    ExpectVec(Vec3::Right, Normalized(Vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_EQ(0.0f, Angle(Vec3::Zero, Vec3::Up));
    ExpectVec(Vec3::Zero, Project(Vec3::One, Vec3::Zero));
    // With no normal there is nothing to remove, so the input comes back unchanged, while Project
    // above gives zero.
    ExpectVec(Vec3::One, ProjectOnPlane(Vec3::One, Vec3::Zero));
}

TEST(VectorUtil, AnglesProjectionsAndClamping) {
    EXPECT_NEAR(90.0f, Angle(Vec3::Forward, Vec3::Right), Tol);
    EXPECT_NEAR(180.0f, Angle(Vec3::Forward, Vec3::Back), Tol);
    // The axis gives the sign: seen about Up, a turn from Forward to Right is positive and one to
    // Left negative.
    EXPECT_NEAR(90.0f, SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), Tol);
    EXPECT_NEAR(-90.0f, SignedAngle(Vec3::Forward, Vec3::Left, Vec3::Up), Tol);
    EXPECT_NEAR(90.0f, SignedAngle(Vec2::Right, Vec2::Up), Tol);
    // The length of the second vector cancels out: the dot product 10 over the squared length 25
    // is 0.4, and 0.4 times 5 is 2. The plane projection on the next line is what remains of the
    // input.
    ExpectVec({0.0f, 2.0f, 0.0f}, Project({3.0f, 2.0f, 1.0f}, {0.0f, 5.0f, 0.0f}));
    ExpectVec({3.0f, 0.0f, 1.0f}, ProjectOnPlane({3.0f, 2.0f, 1.0f}, {0.0f, 5.0f, 0.0f}));
    ExpectVec({1.0f, 1.0f, 0.0f}, Reflect({1.0f, -1.0f, 0.0f}, Vec3::Up));
    EXPECT_NEAR(2.0f, Magnitude(ClampMagnitude(Vector3(10.0f, 0.0f, 0.0f), 2.0f)), Tol);
    ExpectVec({1.0f, 0.0f, 0.0f}, ClampMagnitude(Vector3(1.0f, 0.0f, 0.0f), 2.0f));
    ExpectVec({0.0f, 0.0f, 2.0f}, MoveTowards(Vec3::Zero, {0.0f, 0.0f, 10.0f}, 2.0f));
    ExpectVec({0.0f, 0.0f, 10.0f}, MoveTowards({0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 10.0f}, 2.0f));
    // Direction and length are interpolated separately: halfway between lengths 1 and 2 is 1.5,
    // and halfway through 90 degrees is 45.
    Vector3 half = Slerp(Vec3::Forward, Vector3(2.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_NEAR(1.5f, Magnitude(half), Tol);
    EXPECT_NEAR(45.0f, Angle(half, Vec3::Forward), 1e-2f);
    // The vector version takes its angle in radians, whereas RotateTowards for quaternions takes
    // degrees.
    Vector3 turned = RotateTowards(Vec3::Forward, Vec3::Right, 30.0f * Deg2Rad, 0.0f);
    EXPECT_NEAR(30.0f, Angle(turned, Vec3::Forward), 1e-2f);
}

// ---- quaternions -------------------------------------------------------

TEST(Quaternions, EulerRoundTripsNormaliseToZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    // Several triples can name one rotation, so the output may differ from the input. At the poles
    // y and z merge: (90, 0, 45) gives y = 0 - 45, reported as 315, and (-90, 20, 40) gives y = 20
    // + 40 = 60.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{370, 0, 0}, {10, 0, 0}},
        {{10, 200, 30}, {10, 200, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}}, // x past the pole flips y and z
        {{0, 0, 180}, {0, 0, 180}},
        // Poles: only y +/- z is defined; it is reported in y with z = 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 45}, {90, 315, 0}},
        {{-90, 20, 40}, {270, 60, 0}},
    };
    for (const Case& c : cases) {
        // The helpers report failures at their own lines, so the trace is what identifies the row.
        SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        Vector3 out = EulerAngles(Euler(c.in));
        ExpectEuler(c.expected, out);
        // Compares the rotations themselves, since equal rotations can have different angles, as
        // with (100, 0, 0) and (80, 180, 180).
        EXPECT_LT(Angle(Euler(c.in), Euler(out)), 0.05f);
    }
}

TEST(Quaternions, EulerAppliesZThenXThenY) {
    // A quaternion product applies its rightmost factor first, so this turns about Forward (z),
    // then Right (x), then Up (y).
    Quaternion composed = AngleAxis(40.0f, Vec3::Up) * AngleAxis(25.0f, Vec3::Right) * AngleAxis(70.0f, Vec3::Forward);
    // No component is zero and no two match, so a wrong order or axis cannot cancel out.
    Vector3 probe{0.3f, -0.7f, 0.2f};
    ExpectVec(Rotate(composed, probe), Rotate(Euler(25.0f, 40.0f, 70.0f), probe));
}

TEST(Quaternions, AxisRotationsFollowLeftHandedConvention) {
    struct Case {
        Vector3 euler;
        Vector3 from, to;
    };
    // A positive x angle tips Forward down, so looking up needs a negative pitch.
    const Case cases[] = {
        {{0, 90, 0}, Vec3::Forward, Vec3::Right}, {{0, -90, 0}, Vec3::Forward, Vec3::Left},
        {{90, 0, 0}, Vec3::Forward, Vec3::Down},  {{-90, 0, 0}, Vec3::Forward, Vec3::Up},
        {{0, 0, 90}, Vec3::Right, Vec3::Up},      {{0, 180, 0}, Vec3::Forward, Vec3::Back},
    };
    for (const Case& c : cases)
        ExpectVec(c.to, Rotate(Euler(c.euler), c.from));
}

TEST(Quaternions, LookRotationAlongAxes) {
    struct Case {
        Vector3 forward;
        Vector3 euler;
    };
    // Straight up and down are the delicate rows: forward is then parallel to the vertical, their
    // cross product is zero and yields no side axis, yet the result must be a clean pitch without
    // roll.
    const Case cases[] = {
        {Vec3::Forward, {0, 0, 0}}, {Vec3::Right, {0, 90, 0}}, {Vec3::Left, {0, 270, 0}}, {Vec3::Back, {0, 180, 0}},
        {Vec3::Up, {270, 0, 0}},    {Vec3::Down, {90, 0, 0}},  {{1, 0, 1}, {0, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quaternion q = LookRotation(c.forward);
        ExpectEuler(c.euler, EulerAngles(q));
        ExpectVec(Normalized(c.forward), Rotate(q, Vec3::Forward));
    }
    // A zero vector names no direction, so the result is no rotation.
    EXPECT_EQ(QuaternionIdentity, LookRotation(Vec3::Zero));
    // A custom up rolls the result: looking forward with right as up.
    ExpectVec(Vec3::Right, Rotate(LookRotation(Vec3::Forward, Vec3::Right), Vec3::Up));
}

// For opposite vectors the cross product is zero and many axes would serve, so the test checks
// where the vector lands and not which axis was used. Lengths are ignored, as the pair (0, 2, 0)
// and (0, 3, 0) shows.
TEST(Quaternions, FromToRotationIncludingOppositeVectors) {
    const Vector3 pairs[][2] = {
        {Vec3::Forward, Vec3::Right}, {Vec3::Up, {1, 1, 0}},  {Vec3::Forward, Vec3::Back},
        {Vec3::Right, Vec3::Left},    {{0, 2, 0}, {0, 3, 0}},
    };
    for (const auto& p : pairs)
        ExpectVec(Normalized(p[1]), Rotate(FromToRotation(p[0], p[1]), Normalized(p[0])));
    EXPECT_EQ(QuaternionIdentity, FromToRotation(Vec3::Zero, Vec3::Up));
}

TEST(Quaternions, AngleSlerpRotateTowardsAndInverse) {
    Quaternion a = Euler(0, 10, 0), b = Euler(0, 100, 0);
    EXPECT_NEAR(90.0f, Angle(a, b), 1e-2f);
    // The dot product of a and -a is -1, so its sign must be dropped or the angle would come out
    // as 360.
    EXPECT_EQ(0.0f, Angle(a, -a)); // the same rotation
    ExpectEuler({0, 55, 0}, EulerAngles(Slerp(a, b, 0.5f)));
    // Normalised linear blending agrees with Slerp at the midpoint by symmetry; at other fractions
    // the two drift apart.
    ExpectEuler({0, 55, 0}, EulerAngles(Lerp(a, b, 0.5f)), 0.1f);
    ExpectEuler({0, 100, 0}, EulerAngles(Slerp(a, b, 3.0f)));
    // The step is in degrees: 10 + 30 gives 40, and a step of 500 stops at the target.
    ExpectEuler({0, 40, 0}, EulerAngles(RotateTowards(a, b, 30.0f)));
    ExpectEuler({0, 100, 0}, EulerAngles(RotateTowards(a, b, 500.0f)));
    EXPECT_LT(Angle(QuaternionIdentity, b * Inverse(b)), 1e-2f);

    float angle = 0.0f;
    Vector3 axis;
    // The axis goes in with length 2 and must come back with length 1, leaving the angle
    // unaffected.
    ToAngleAxis(AngleAxis(75.0f, {0, 2, 0}), angle, axis);
    EXPECT_NEAR(75.0f, angle, 1e-3f);
    ExpectVec(Vec3::Up, axis);
    EXPECT_EQ(QuaternionIdentity, AngleAxis(30.0f, Vec3::Zero));
}

TEST(Matrices, TrsTransformsAndInverts) {
    Matrix4x4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: Forward grows to (0, 0, 2), turns to (2,
    // 0, 0) and moves to (3, 2, 3). MultiplyVector leaves out the move.
    ExpectVec({3, 2, 3}, MultiplyPoint(m, Vec3::Forward));
    ExpectVec({3, 2, 3}, MultiplyPoint3x4(m, Vec3::Forward));
    ExpectVec({2, 0, 0}, MultiplyVector(m, Vec3::Forward));
    ExpectVec(Vec3::Forward, MultiplyPoint(Inverse(m), {3, 2, 3}));
}

// ---- Rect and Bounds ---------------------------------------------------

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(5.0f, r.xMax());
    EXPECT_EQ(8.0f, r.yMax());
    EXPECT_EQ(Vector2(3, 5), r.center());
    EXPECT_EQ(r, Rect::MinMaxRect(1, 2, 5, 8));

    EXPECT_TRUE(r.Contains({1, 2}));  // min edges inside
    EXPECT_FALSE(r.Contains({5, 5})); // max edges outside
    EXPECT_FALSE(r.Contains({0.9f, 5}));
    // Covers the same area as r, but from the far corner with negative sizes. Without the extra
    // flag it contains nothing; with it the edges are put in order first.
    Rect inverted(5, 8, -4, -6);
    EXPECT_FALSE(inverted.Contains({3, 5}));
    EXPECT_TRUE(inverted.Contains({3, 5}, true));

    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 2, 2))); // touching only
    EXPECT_TRUE(r.Overlaps(inverted, true));

    // Moves the left edge alone: the right edge stays at 5, so the width grows from 4 to 5.
    // Setting the centre keeps the size and shifts the minimum instead.
    r.setXMin(0);
    EXPECT_EQ(5.0f, r.xMax());
    EXPECT_EQ(5.0f, r.width);
    r.setCenter({0, 0});
    EXPECT_EQ(Vector2(5, 6), r.size());
    EXPECT_EQ(Vector2(-2.5f, -3.0f), r.min());

    Rect unit(0, 0, 10, 20);
    EXPECT_EQ(Vector2(5, 5), Rect::NormalizedToPoint(unit, {0.5f, 0.25f}));
    // 30 is three widths along and is clamped to 1; 10 of 20 gives 0.5.
    EXPECT_EQ(Vector2(1, 0.5f), Rect::PointToNormalized(unit, {30, 10}));
}

TEST(Bounds, GrowContainAndQuery) {
    // The constructor takes a centre and a full size, while extents holds half the size.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(Vector3(1, 1, 1), b.extents);
    EXPECT_TRUE(b.Contains({1, 1, 1})); // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));

    b.Encapsulate(Vector3(3, 0, 0));
    ExpectVec({-1, -1, -1}, b.min());
    ExpectVec({3, 1, 1}, b.max());
    // This box spans 4 to 6 in y, so the top rises to 6 and the other maxima stay.
    b.Encapsulate(Bounds({0, 5, 0}, {2, 2, 2}));
    ExpectVec({3, 6, 1}, b.max());
    // The amount is added to the full size, so each face moves out by 1, half of it.
    b.Expand(2.0f);
    ExpectVec({4, 7, 2}, b.max());

    Bounds unit({0, 0, 0}, {2, 2, 2});
    // Touching boxes intersect, whereas touching Rects do not overlap.
    EXPECT_TRUE(unit.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
    ExpectVec({1, 0.5f, -1}, unit.ClosestPoint({5, 0.5f, -3}));
    ExpectVec({0.2f, 0.3f, 0.4f}, unit.ClosestPoint({0.2f, 0.3f, 0.4f}));
    // The point is 4 beyond the box in x and 2 in z, and level with it in y, so the squares add up
    // to 20.
    EXPECT_NEAR(16.0f + 4.0f, unit.SqrDistance({5, 0.5f, -3}), Tol);
    EXPECT_EQ(0.0f, unit.SqrDistance({0, 0, 0}));
}

TEST(Bounds, IntersectRay) {
    Bounds unit({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // The distance is measured in world units whatever the length of the direction. The diagonal
    // ray meets the edge at (-1, -1) after 4 in x and 4 in y, which is the square root of 32. A
    // zero component would divide by zero in a slab test, so the parallel and zero-direction rows
    // matter.
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, 1}, true, 4.0f},
        {{0, 0, -5}, {0, 0, 10}, true, 4.0f},  // distance along the unit direction
        {{0, 0, 0}, {1, 0, 0}, true, 0.0f},    // starts inside
        {{0, 0, -5}, {0, 0, -1}, false, 0.0f}, // box behind
        {{0, 3, -5}, {0, 0, 1}, false, 0.0f},  // parallel, outside the slab
        {{-5, -5, 0}, {1, 1, 0}, true, std::sqrt(32.0f)},
        {{0, 0, -5}, {0, 0, 0}, false, 0.0f},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a hit that fails to store its distance is noticed; after a miss
        // the value is not examined.
        float distance = -1.0f;
        EXPECT_EQ(c.hit, unit.IntersectRay(c.origin, c.direction, distance));
        if (c.hit) {
            EXPECT_NEAR(c.distance, distance, Tol);
        }
    }
}
