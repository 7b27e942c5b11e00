#include "engine/loop/ExchangePacing.h"
#include "engine/loop/HeadlessClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Engine {
namespace {

TEST(ExchangePacingTest, HeadlessFramesFollowRealTimeOnlyWhileAnExchangeRuns) {
    HeadlessClock clock(0.05);
    const auto start = std::chrono::steady_clock::now();
    {
        ExchangeInFlight exchange;
        EXPECT_EQ(ExchangePacing::inFlight(), 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(clock.NextDelta(), 0.05);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
    EXPECT_EQ(ExchangePacing::inFlight(), 0);
    ExchangePacing::End();  // an extra End is ignored
    EXPECT_EQ(ExchangePacing::inFlight(), 0);

    const auto unpaced = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) clock.NextDelta();
    EXPECT_LT(std::chrono::steady_clock::now() - unpaced, std::chrono::seconds(1));
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 105 * 0.05, 1e-9);
}

} // namespace
} // namespace Engine
