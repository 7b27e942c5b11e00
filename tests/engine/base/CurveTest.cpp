/*
 * Checks keyed animation curves and colour gradients by evaluating them at hand-computed points.
 * Both types keep their keys sorted by time, whatever order they are given in, and evaluation
 * depends on that. Both also refuse an invalid edit as a whole: the call throws and the earlier
 * keys stay. Curve tests cover interpolation, steps, wrapping and key editing; gradient tests
 * cover blending, fixed stretches and key limits.
 */
#include "engine/base/AnimationCurve.h"
#include "engine/base/Errors.h"
#include "engine/base/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

namespace {

// As a tangent this marks a step; as a key time it is refused.
constexpr float Inf = std::numeric_limits<float>::infinity();

void ExpectColor(Color expected, Color actual, float tol = 1e-5f) {
    EXPECT_NEAR(expected.r, actual.r, tol);
    EXPECT_NEAR(expected.g, actual.g, tol);
    EXPECT_NEAR(expected.b, actual.b, tol);
    EXPECT_NEAR(expected.a, actual.a, tol);
}

} // namespace

TEST(AnimationCurve, EvaluatesAtAndBetweenKeys) {
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_EQ(0.0f, linear.Evaluate(0.0f));
    EXPECT_NEAR(5.0f, linear.Evaluate(1.0f), 1e-5f);
    EXPECT_NEAR(2.5f, linear.Evaluate(0.5f), 1e-5f);
    EXPECT_EQ(10.0f, linear.Evaluate(2.0f));

    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(0.5f, ease.Evaluate(0.5f), 1e-6f);
    // Flat tangents give 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(0.15625f, ease.Evaluate(0.25f), 1e-6f);

    // Tangents are per second: a 2 s segment with slope 1 at both ends is a line.
    AnimationCurve sloped{Keyframe(1.0f, 1.0f, 0.0f, 1.0f), Keyframe(3.0f, 3.0f, 1.0f, 0.0f)};
    EXPECT_NEAR(2.5f, sloped.Evaluate(2.5f), 1e-5f);

    AnimationCurve three{Keyframe(0, 0), Keyframe(1, 4), Keyframe(2, 1)};
    EXPECT_EQ(4.0f, three.Evaluate(1.0f));
    EXPECT_NEAR(2.5f, three.Evaluate(1.5f), 1e-5f); // flat tangents: midpoint of the values

    // A curve without keys evaluates to 0, and one with a single key gives that key's value at any
    // time.
    EXPECT_EQ(0.0f, AnimationCurve().Evaluate(3.0f));
    EXPECT_EQ(7.0f, AnimationCurve({Keyframe(5.0f, 7.0f)}).Evaluate(-3.0f));
    EXPECT_EQ(3.0f, AnimationCurve::Constant(0.0f, 1.0f, 3.0f).Evaluate(0.4f));
    // Equal start and end times collapse to a single key, so the length is 1.
    EXPECT_EQ(2, AnimationCurve::Linear(1.0f, 1.0f, 1.0f, 1.0f).length() + 1);
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    // A segment with an infinite tangent at either end holds its left value until the right key's
    // time, then jumps.
    AnimationCurve steps{Keyframe(0, 0, 0, Inf), Keyframe(1, 5, Inf, Inf), Keyframe(2, 10, 0, 0)};
    EXPECT_EQ(0.0f, steps.Evaluate(0.999f));
    EXPECT_EQ(5.0f, steps.Evaluate(1.0f));
    EXPECT_EQ(5.0f, steps.Evaluate(1.5f));
    EXPECT_EQ(10.0f, steps.Evaluate(2.0f));
    // Only the right key's inTangent infinite is a step too.
    AnimationCurve half{Keyframe(0, 0, 0, 1), Keyframe(1, 5, Inf, 0)};
    EXPECT_EQ(0.0f, half.Evaluate(0.5f));
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheRange) {
    struct Case {
        WrapMode mode;
        float time, expected;
    };
    // Keys from t = 1 to t = 3 with value = time - 1 (a line from 0 to 2).
    const Case post[] = {
        {WrapMode::Clamp, 5.0f, 2.0f},    {WrapMode::ClampForever, 5.0f, 2.0f}, {WrapMode::Default, 5.0f, 2.0f},
        {WrapMode::Loop, 3.5f, 0.5f},     {WrapMode::Loop, 5.0f, 0.0f},         {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 5.5f, 0.5f},
    };
    // The range is 2 long. Looping moves t = 0.5 to 2.5, value 1.5; ping-pong mirrors it about the
    // start to 1.5, value 0.5. From -1.5 ping-pong goes 2 back to the far end and then 0.5
    // inwards, to 2.5.
    const Case pre[] = {
        {WrapMode::Clamp, -4.0f, 0.0f}, {WrapMode::Once, 0.0f, 0.0f},     {WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::Loop, -1.0f, 0.0f},  {WrapMode::PingPong, 0.5f, 0.5f}, {WrapMode::PingPong, -1.5f, 1.5f},
    };
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    for (const Case& c : post) {
        curve.setPostWrapMode(c.mode);
        // The other side is set as well, so that a mode left from an earlier case cannot affect
        // the result.
        curve.setPreWrapMode(WrapMode::Clamp);
        EXPECT_NEAR(c.expected, curve.Evaluate(c.time), 1e-5f)
            << "post " << static_cast<int>(c.mode) << " t=" << c.time;
    }
    for (const Case& c : pre) {
        curve.setPreWrapMode(c.mode);
        curve.setPostWrapMode(WrapMode::Clamp);
        EXPECT_NEAR(c.expected, curve.Evaluate(c.time), 1e-5f) << "pre " << static_cast<int>(c.mode) << " t=" << c.time;
    }
}

TEST(AnimationCurve, KeyEditingKeepsOrder) {
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(0.0f, curve[0].time); // sorted on construction
    // AddKey returns the index at which the key landed, or -1 when its time is taken; then the
    // existing key keeps its value.
    EXPECT_EQ(1, curve.AddKey(Keyframe(1, 10)));
    EXPECT_EQ(-1, curve.AddKey(Keyframe(1, 99)));
    EXPECT_EQ(10.0f, curve[1].value);
    EXPECT_EQ(3, curve.AddKey(3.0f, 30.0f));
    // The slope from (2, 20) to (3, 30) is 10.
    EXPECT_EQ(10.0f, curve[3].inTangent); // smoothed from its one neighbour

    // Moving a key can change its index: times 0, 1, 2, 3 become 1, 2, 3, 5, so the key now sits
    // last.
    EXPECT_EQ(3, curve.MoveKey(0, Keyframe(5, 50)));
    EXPECT_EQ(5.0f, curve[3].time);
    // Moving onto an occupied time keeps the key's old time.
    EXPECT_EQ(0, curve.MoveKey(0, Keyframe(2, 11)));
    EXPECT_EQ(1.0f, curve[0].time);
    // The value is still replaced, although the time was refused.
    EXPECT_EQ(11.0f, curve[0].value);

    curve.RemoveKey(0);
    EXPECT_EQ(3, curve.length());
    EXPECT_THROW(curve.RemoveKey(3), ArgumentOutOfRangeError);
    EXPECT_THROW((void)curve[-1], ArgumentOutOfRangeError);
    // Key times must be finite, as NaN cannot be put in order. One bad key rejects the whole list,
    // even if the others are valid.
    EXPECT_THROW(curve.AddKey(Keyframe(std::numeric_limits<float>::quiet_NaN(), 0)), ArgumentError);
    EXPECT_THROW(curve.setKeys({Keyframe(0, 0), Keyframe(Inf, 1)}), ArgumentError);
    EXPECT_EQ(3, curve.length()); // a rejected edit changes nothing
}

TEST(AnimationCurve, SmoothTangentsWeights) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 2)};
    curve.SmoothTangents(1, 0.0f);
    // The slope before key 1 is (2 - 0) / 1 = 2 and the slope after it (2 - 2) / 2 = 0.
    EXPECT_FLOAT_EQ(1.0f, curve[1].inTangent); // mean of slopes 2 and 0
    EXPECT_FLOAT_EQ(1.0f, curve[1].outTangent);
    curve.SmoothTangents(1, 1.0f);
    // Weight 1 takes the slope before the key alone.
    EXPECT_FLOAT_EQ(2.0f, curve[1].outTangent);
    curve.SmoothTangents(0, 0.0f);
    // An end key has a single neighbour, so it takes the slope towards it.
    EXPECT_FLOAT_EQ(2.0f, curve[0].outTangent);
}

TEST(Gradient, BlendModeInterpolatesColourAndAlphaSeparately) {
    Gradient gradient;
    // A new gradient is white and opaque.
    ExpectColor(Color::White, gradient.Evaluate(0.3f));

    gradient.SetKeys({GradientColorKey(Color::Blue, 1.0f), GradientColorKey(Color::Red, 0.0f)},
                     {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 0.5f)});
    EXPECT_EQ(Color::Red, gradient.colorKeys().front().color); // sorted by time
    ExpectColor(Color(0.5f, 0.0f, 0.5f, 0.0f), gradient.Evaluate(0.5f));
    // Colour is a quarter of the way from red to blue, while alpha is halfway from 1 to 0, because
    // its last key sits at 0.5.
    ExpectColor(Color(0.75f, 0.0f, 0.25f, 0.5f), gradient.Evaluate(0.25f));
    // Times outside 0 to 1 give the colour at the nearer end.
    ExpectColor(Color(0.0f, 0.0f, 1.0f, 0.0f), gradient.Evaluate(4.0f));
    ExpectColor(Color(1.0f, 0.0f, 0.0f, 1.0f), gradient.Evaluate(-1.0f));

    // Keys inside the range hold their colour towards the ends.
    gradient.setColorKeys({GradientColorKey(Color::Green, 0.2f), GradientColorKey(Color::Blue, 0.8f)});
    // The alpha keys set earlier still apply, as only the colours were replaced: 1 - 0.1 / 0.5 =
    // 0.8.
    ExpectColor(Color(0.0f, 1.0f, 0.0f, 0.8f), gradient.Evaluate(0.1f));
    ExpectColor(Color(0.0f, 0.0f, 1.0f, 0.0f), gradient.Evaluate(0.9f));
}

TEST(Gradient, FixedModeTakesTheKeyEndingEachStretch) {
    Gradient gradient;
    gradient.setMode(GradientMode::Fixed);
    gradient.setColorKeys({GradientColorKey(Color::Red, 0.0f), GradientColorKey(Color::Green, 0.5f),
                           GradientColorKey(Color::Blue, 1.0f)});
    struct Case {
        float t;
        Color expected;
    };
    // The first key at or after t supplies the colour: 0.25 and 0.5 both take the key at 0.5,
    // while 0.51 already belongs to the one at 1.
    const Case cases[] = {
        {0.0f, Color::Red}, {0.25f, Color::Green}, {0.5f, Color::Green}, {0.51f, Color::Blue}, {1.0f, Color::Blue},
    };
    for (const Case& c : cases)
        ExpectColor(c.expected, gradient.Evaluate(c.t));
}

TEST(Gradient, RejectsTooManyKeysWithoutChangingAnything) {
    Gradient gradient;
    std::vector<GradientColorKey> nine(9, GradientColorKey(Color::Red, 0.5f));
    // The alpha list is valid here, but neither list may be applied when the other is refused.
    EXPECT_THROW(gradient.SetKeys(nine, {GradientAlphaKey(0.5f, 0.0f)}), ArgumentError);
    EXPECT_THROW(gradient.setAlphaKeys(std::vector<GradientAlphaKey>(9)), ArgumentError);
    ExpectColor(Color::White, gradient.Evaluate(0.5f));

    // Eight keys are the limit and are accepted; nine are refused above.
    gradient.setColorKeys(std::vector<GradientColorKey>(8, GradientColorKey(Color::Red, 0.5f)));
    gradient.setColorKeys({});
    ExpectColor(Color::White, gradient.Evaluate(0.5f)); // empty falls back to white
}
