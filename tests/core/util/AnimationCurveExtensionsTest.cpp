#include "core/util/AnimationCurveExtensions.h"

#include "engine/base/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Core::Util::AnimationCurveExtensions;

TEST(AnimationCurveExtensionsTest, SlopesOfALine) {
    const auto line = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 3.0f);
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(line, 0.5f), 3.0f, 0.15f);
    // Delta is below float resolution near 1, so slopes carry a few percent
    // of noise. At the first key only the right half of the difference is inside.
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(line, 0.0f), 3.0f, 0.15f);
    const auto slopes = AnimationCurveExtensions::GetPointSlopes(line, 4);
    ASSERT_EQ(slopes.size(), 4u);
    for (const float s : slopes) {
        EXPECT_NEAR(s, 3.0f, 0.15f);
    }
    // A straight slope simplifies to its two end points.
    const auto derivative = AnimationCurveExtensions::Derivative(line, 10, 0.5f);
    EXPECT_EQ(derivative.length(), 2);
    EXPECT_EQ(AnimationCurveExtensions::Derivative(line, 10, 0.0f).length(), 10);
}

TEST(AnimationCurveExtensionsTest, IntegrateAConstant) {
    const auto constant = Engine::AnimationCurve::Constant(0.0f, 3.0f, 2.0f);
    for (const int slices : {1, 2, 7, 100}) {
        EXPECT_NEAR(AnimationCurveExtensions::Integrate(constant, 0.0f, 3.0f, slices), 6.0f, 1e-4f) << slices;
    }
    EXPECT_EQ(AnimationCurveExtensions::Integrate(constant, 0.0f, 3.0f, 0), 0.0f);
}

} // namespace
