// The designers' easing calculator keeps its result between start and end
// for every ease, overshooting ones included, and exists only in a
// development build's registry.
#include "debug/DesignCalculator.h"

#include "debug/DebugTypes.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vellgate::Debug {
namespace {

using Core::Util::Easings;

TEST(DesignCalculator, StaysInsideStartAndEnd) {
    struct Case {
        Easings::Functions ease;
        float start, end, t;
    };
    // Back and elastic eases leave the range from 0 to 1 on their way, so an unclamped result
    // would pass start or end. One case runs downwards, from 5 to 2, and the two linear ones sit
    // exactly on the limits, which count as inside.
    const Case cases[] = {
        {Easings::Functions::BackEaseIn, 0.0f, 1.0f, 0.2f},      {Easings::Functions::BackEaseOut, 0.0f, 1.0f, 0.8f},
        {Easings::Functions::ElasticEaseOut, 2.0f, 5.0f, 0.1f},  {Easings::Functions::ElasticEaseIn, 5.0f, 2.0f, 0.9f},
        {Easings::Functions::BackEaseInOut, -1.0f, 1.0f, 0.95f}, {Easings::Functions::Linear, 0.0f, 10.0f, 0.0f},
        {Easings::Functions::Linear, 0.0f, 10.0f, 1.0f},
    };
    for (const Case& c : cases) {
        DesignCalculator calculator;
        calculator._easingType = c.ease;
        calculator.start = c.start;
        calculator.end = c.end;
        calculator.t = c.t;
        calculator.Calculate();
        // The bounds are sorted because start may be the larger: for 5 to 2 the result must lie
        // between 2 and 5.
        EXPECT_GE(calculator.result, std::min(c.start, c.end)) << static_cast<int>(c.ease);
        EXPECT_LE(calculator.result, std::max(c.start, c.end)) << static_cast<int>(c.ease);
    }
    // No ease is set here, so the expected value also relies on the default being linear: 2 + 0.25
    // * (4 - 2) = 2.5.
    DesignCalculator linear;
    linear.start = 2.0f;
    linear.end = 4.0f;
    linear.t = 0.25f;
    linear.Calculate();
    EXPECT_FLOAT_EQ(linear.result, 2.5f);
}

TEST(DesignCalculator, IsRegisteredOnlyInADevelopmentBuild) {
    // A registry of its own keeps types registered elsewhere in the process from influencing the
    // lookups.
    Engine::TypeRegistry registry;
    RegisterDebugTypes(registry);
#ifdef VG_DEVELOPMENT_BUILD
    EXPECT_NE(registry.Find<DesignCalculator>(), nullptr);
#else
    EXPECT_EQ(registry.Find<DesignCalculator>(), nullptr);
#endif
    // So are the test scenes' drivers, which a release build lacks.
    for (const char* driver : {"MovementTrigger", "RandomInputTester", "PathChangeStressTester", "GameTimeUpdater",
                               "InGameAdTest", "MainMenuTestPageTestButtons", "BenchmarkHelper", "RenderTestButton"}) {
#ifdef VG_DEVELOPMENT_BUILD
        // Looking the drivers up by name spares this test their headers.
        EXPECT_NE(registry.FindByName(driver), nullptr) << driver;
#else
        EXPECT_EQ(registry.FindByName(driver), nullptr) << driver;
#endif
    }
}

} // namespace
} // namespace Vellgate::Debug
