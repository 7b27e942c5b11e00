/*
 * Checks easing curves by calling each one directly and through Interpolate, which picks a curve
 * by its enum number. One test sweeps all the numbers for end points and agreement between the two
 * routes, and others pin chosen values, exact ends, and behaviour outside the usual range. The
 * sweep relies on a table of function pointers whose order has to follow the enum.
 */
#include "core/util/Easings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vellgate::Core::Util::Easings;
using F = Easings::Functions;

// Indexed by the numeric value of the enum, 0 to 30. A new or moved curve needs the same place
// here as in the enum, or the sweep compares two different functions.
float (*const Direct[])(float) = {
    Easings::Linear,
    Easings::QuadraticEaseIn,
    Easings::QuadraticEaseOut,
    Easings::QuadraticEaseInOut,
    Easings::CubicEaseIn,
    Easings::CubicEaseOut,
    Easings::CubicEaseInOut,
    Easings::QuarticEaseIn,
    Easings::QuarticEaseOut,
    Easings::QuarticEaseInOut,
    Easings::QuinticEaseIn,
    Easings::QuinticEaseOut,
    Easings::QuinticEaseInOut,
    Easings::SineEaseIn,
    Easings::SineEaseOut,
    Easings::SineEaseInOut,
    Easings::CircularEaseIn,
    Easings::CircularEaseOut,
    Easings::CircularEaseInOut,
    Easings::ExponentialEaseIn,
    Easings::ExponentialEaseOut,
    Easings::ExponentialEaseInOut,
    Easings::ElasticEaseIn,
    Easings::ElasticEaseOut,
    Easings::ElasticEaseInOut,
    Easings::BackEaseIn,
    Easings::BackEaseOut,
    Easings::BackEaseInOut,
    Easings::BounceEaseIn,
    Easings::BounceEaseOut,
    Easings::BounceEaseInOut,
};

TEST(EasingsTest, EveryCurveRunsFromZeroToOneAndMatchesInterpolate) {
    for (int value = 0; value <= 30; ++value) {
        const auto function = static_cast<F>(value);
        SCOPED_TRACE(value);
        EXPECT_NEAR(Easings::Interpolate(0.0f, function), 0.0f, 1e-5f);
        EXPECT_NEAR(Easings::Interpolate(1.0f, function), 1.0f, 1e-5f);
        for (const float p : {0.1f, 0.25f, 0.49f, 0.5f, 0.77f}) {
            // Exact equality is intended: both sides should run the same function on the same
            // input, so no rounding can separate them.
            EXPECT_EQ(Easings::Interpolate(p, function), Direct[value](p));
        }
    }
}

TEST(EasingsTest, ValuesOfTheGamesOwnFormulas) {
    struct Case {
        F function;
        float p;
        float expected;
    };
    // Worked by hand from the formulas. QuinticEaseInOut at 0.75 is 1 - 0.5 * 0.5^5 = 0.984375.
    // The three BounceEaseOut rows at 0.2, 0.5 and 0.95 fall in different pieces of the curve, and
    // BounceEaseIn at 0.5 is one minus BounceEaseOut at 0.5.
    const Case cases[] = {
        {F::QuadraticEaseOut, 0.5f, 0.75f},
        {F::QuadraticEaseInOut, 0.75f, 0.875f},
        {F::CubicEaseInOut, 0.25f, 0.0625f},
        {F::QuarticEaseOut, 0.5f, 0.9375f},
        {F::QuinticEaseInOut, 0.75f, 0.984375f},
        {F::SineEaseInOut, 0.5f, 0.5f},
        {F::CircularEaseOut, 0.5f, std::sqrt(0.75f)},
        {F::ExponentialEaseInOut, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
        {F::BounceEaseOut, 0.5f, 0.71875f},
        {F::BounceEaseOut, 0.2f, 121.0f * 0.04f / 16.0f},
        {F::BounceEaseOut, 0.95f, 10.8f * 0.9025f - 20.52f * 0.95f + 10.72f},
        {F::BounceEaseIn, 0.5f, 1.0f - 0.71875f},
        // Deeper than the usual back curve: the dip reaches about -0.379.
        {F::BackEaseIn, 0.53f, 0.53f * 0.53f * 0.53f - 0.53f * std::sin(0.53f * Easings::PI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.function));
        EXPECT_NEAR(Easings::Interpolate(c.p, c.function), c.expected, 1e-5f);
    }
    EXPECT_NEAR(Easings::BackEaseIn(0.53f), -0.379f, 0.002f);
    // The out curve mirrors the in curve: 1 - BackEaseIn(1 - 0.47) = 1 + 0.379, an overshoot above
    // 1.
    EXPECT_NEAR(Easings::BackEaseOut(0.47f), 1.379f, 0.002f);
}

TEST(EasingsTest, ExponentialEndsAreExact) {
    // A bare power of two never reaches zero: 2^-10 is still about 0.001. The ends therefore have
    // to be exact, and a tolerance here would hide a small jump.
    EXPECT_EQ(Easings::ExponentialEaseIn(0.0f), 0.0f);
    EXPECT_EQ(Easings::ExponentialEaseOut(1.0f), 1.0f);
    EXPECT_EQ(Easings::ExponentialEaseInOut(0.0f), 0.0f);
    EXPECT_EQ(Easings::ExponentialEaseInOut(1.0f), 1.0f);
}

TEST(EasingsTest, UnknownFunctionNumbersAndUnclampedInputs) {
    // The numbers just past either end of the enum return the input unchanged, as a linear curve
    // would.
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<F>(31)), 0.3f);
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<F>(-1)), 0.3f);
    // Inputs are not clamped. At 2.5 the circle formula takes the root of 1 - 1.5^2 = -1.25, which
    // gives NaN, while the quadratic simply carries on to 4.
    EXPECT_TRUE(std::isnan(Easings::CircularEaseOut(2.5f)));
    EXPECT_EQ(Easings::QuadraticEaseIn(2.0f), 4.0f);
}

TEST(EasingsTest, Bell) {
    // The peak of 1 sits at 0.5, and inputs outside 0 to 1 give 0 instead of extending the curve.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f},
                                             {1.0f, 0.0f}, {1.2f, 0.0f},  {-0.5f, 0.0f}};
    for (const auto& [x, expected] : cases) {
        EXPECT_FLOAT_EQ(Easings::Bell(x), expected) << x;
    }
}

} // namespace
