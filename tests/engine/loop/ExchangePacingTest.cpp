#include "engine/loop/ExchangePacing.h"

#include "engine/loop/HeadlessClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace Engine {
namespace {

TEST(ExchangePacingTest, HeadlessFramesFollowRealTimeOnlyWhileAnExchangeRuns) {
    HeadlessClock clock(0.05);
    const auto start = std::chrono::steady_clock::now();
    {
        ExchangeInFlight exchange;
        EXPECT_EQ(ExchangePacing::inFlight(), 1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(clock.NextDelta(), 0.05);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
    EXPECT_EQ(ExchangePacing::inFlight(), 0);
    ExchangePacing::End(ExchangePacing::Begin());
    ExchangePacing::End(0); // an extra End is ignored
    EXPECT_EQ(ExchangePacing::inFlight(), 0);

    const auto unpaced = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i)
        clock.NextDelta();
    EXPECT_LT(std::chrono::steady_clock::now() - unpaced, std::chrono::seconds(1));
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 105 * 0.05, 1e-9);
    EXPECT_NEAR(clock.heldSeconds(), 5 * 0.05, 1e-9);
}

// Once nothing waits on them, exchanges still in flight stop holding frames;
// their own end later takes nothing from exchanges begun after the release.
TEST(ExchangePacingTest, ReleasedExchangesStopPacingAndLaterOnesCountAgain) {
    HeadlessClock clock(0.05);
    std::optional<ExchangeInFlight> stalled;
    stalled.emplace();
    ASSERT_EQ(ExchangePacing::inFlight(), 1);
    ExchangePacing::ReleaseInFlight();
    EXPECT_EQ(ExchangePacing::inFlight(), 0);
    const auto unpaced = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i)
        clock.NextDelta();
    EXPECT_LT(std::chrono::steady_clock::now() - unpaced, std::chrono::seconds(1));
    EXPECT_EQ(clock.heldSeconds(), 0.0);

    {
        ExchangeInFlight later;
        stalled.reset();
        EXPECT_EQ(ExchangePacing::inFlight(), 1);
    }
    EXPECT_EQ(ExchangePacing::inFlight(), 0);
}

} // namespace
} // namespace Engine
