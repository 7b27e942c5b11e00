// Stopwatches read one injectable millisecond source; by default the frame
// clock's real time, which keeps running at time scale 0.
#include "engine/loop/Stopwatch.h"

#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StopwatchTest, InjectedSourceDrivesStartStopAndRestart) {
    double now = 100.0;
    // The source is static state shared by stopwatches, and this lambda holds now by reference, so
    // ResetSource must run before now goes out of scope.
    Engine::Stopwatch::SetSource([&now] { return now; });
    Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
    now = 350.0;
    EXPECT_DOUBLE_EQ(watch.elapsedMilliseconds(), 250.0);
    watch.Stop();
    now = 1000.0;
    EXPECT_DOUBLE_EQ(watch.elapsedMilliseconds(), 250.0) << "a stopped watch keeps its time";
    // Start resumes without clearing: the 250 ms already held plus 1100 - 1000 gives 350. The 650
    // ms spent stopped do not count.
    watch.Start();
    now = 1100.0;
    EXPECT_DOUBLE_EQ(watch.elapsedMilliseconds(), 350.0);
    watch.Restart();
    EXPECT_DOUBLE_EQ(watch.elapsedMilliseconds(), 0.0);
    watch.Reset();
    EXPECT_FALSE(watch.isRunning());
    EXPECT_THROW(Engine::Stopwatch::SetSource(nullptr), Engine::ArgumentNullError);
    Engine::Stopwatch::ResetSource();
}

TEST(StopwatchTest, DefaultSourceRunsOnRealTimeAtTimeScaleZero) {
    Engine::Time::Reset();
    Engine::FrameLoop loop(std::make_unique<Engine::HeadlessClock>(0.02));
    Engine::Time::setTimeScale(0.0f);
    Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
    for (int i = 0; i < 10; ++i)
        loop.RunFrame();
    // Ten frames of 0.02 s make 200 ms although scaled time stays at 0. The tolerance absorbs
    // rounding in the summed deltas.
    EXPECT_NEAR(watch.elapsedMilliseconds(), 200.0, 1e-6);
    EXPECT_EQ(Engine::Time::time(), 0.0f);
    Engine::Time::Reset();
}

} // namespace
