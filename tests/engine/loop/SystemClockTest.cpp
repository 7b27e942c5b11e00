// The window's clock: realtime is what its deltas add up to, so a replay
// of the same deltas sees the same realtime.
#include "engine/loop/SystemClock.h"

#include <gtest/gtest.h>

#include <thread>

TEST(SystemClockTest, RealtimeIsTheSumOfTheDeltasGiven) {
    Engine::SystemClock clock;
    EXPECT_EQ(clock.RealtimeSinceStartup(), 0.0);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sum += clock.NextDelta();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(clock.RealtimeSinceStartup(), sum) << "no wall-clock reading between frames";
    EXPECT_GT(sum, 0.0);
}
