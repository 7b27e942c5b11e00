#include "core/timing/Timer.h"

#include "core/timing/FrameTimer.h"
#include "core/timing/RealTimer.h"
#include "core/timing/StaticUpdater.h"
#include "core/timing/TimerHelper.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeSpan.h"
#include "engine/loop/Console.h"
#include "engine/loop/LogType.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Vellgate::Core::Timing;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        StaticUpdater::ResetForTests();
        _sub = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    }
    void TearDown() override { StaticUpdater::ResetForTests(); }

    // Runs passes with the given frame times; returns the 1-based passes in
    // which `fired` grew.
    std::vector<int> Passes(const std::vector<float>& frameTimes, const int& fired) {
        std::vector<int> at;
        for (std::size_t i = 0; i < frameTimes.size(); ++i) {
            const int before = fired;
            StaticUpdater::instance().UpdateAll(frameTimes[i]);
            for (int k = before; k < fired; ++k)
                at.push_back(static_cast<int>(i) + 1);
        }
        return at;
    }

    Engine::Runtime runtime;
    std::vector<std::string> messages;
    Engine::Subscription _sub;
};

TEST_F(TimerTest, ElapsePassesTable) {
    struct Case {
        const char* name;
        float interval;
        bool singleShot;
        std::vector<float> frames;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"delay 0.5 at 0.2 s frames fires in pass 3", 0.5f, true, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, {3}},
        {"next frame waits for a positive frame time", 0.0f, true, {0.0f, 0.0f, 0.016f, 0.016f}, {3}},
        {"repeating 1 s at 0.4 s drops the remainder", 1.0f, false, std::vector<float>(9, 0.4f), {3, 6, 9}},
        {"interval 0 repeating fires once per pass", 0.0f, false, {5.0f, 5.0f}, {1, 2}},
        {"exact interval is not enough (strictly below zero)", 0.5f, true, {0.25f, 0.25f, 0.25f}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        auto timer = std::make_shared<Timer>(c.interval, c.singleShot);
        auto sub = timer->intervalElapsed().Subscribe([&] { ++fired; });
        timer->Start();
        EXPECT_EQ(Passes(c.frames, fired), c.expected);
        timer->Stop();
    }
}

TEST_F(TimerTest, ExecuteWithDelayKeepsItselfAliveAndStopCancels) {
    int fired = 0;
    Timer::ExecuteWithDelay(0.5f, [&] { ++fired; }); // result dropped on purpose
    auto cancelled = Timer::ExecuteWithDelay(0.5f, [&] { fired += 100; });
    StaticUpdater::instance().UpdateAll(0.2f);
    cancelled->Stop();
    cancelled.reset();
    Passes({0.2f, 0.2f, 0.2f}, fired);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(StaticUpdater::instance().registeredCount(), 0u);
}

// A pending one-shot keeps itself alive only while an updater can still
// tick it: when the engine destroys the updater (a scene or a session
// ending first), the timer stops unfired and lets go of its action.
TEST_F(TimerTest, AnUpdatersEndReleasesItsPendingTimersUnfired) {
    int fired = 0;
    auto token = std::make_shared<int>(0);
    Timer::ExecuteNextFrame([&fired, held = token] { ++fired; });
    auto frameToken = std::make_shared<int>(0);
    FrameTimer::ExecuteWithDelay(3, [&fired, held = frameToken] { fired += 100; });
    auto kept = Timer::ExecuteWithDelay(1.0f, [&fired] { fired += 10; });
    std::weak_ptr<RealTimer> realTimer;
    Engine::Subscription realFired;
    {
        auto real = std::make_shared<RealTimer>(3600.0f, true);
        realFired = real->intervalElapsed().Subscribe([&fired] { fired += 1000; });
        real->Start();
        realTimer = real;
    }
    std::weak_ptr<int> action = token, frameAction = frameToken;
    token.reset();
    frameToken.reset();
    ASSERT_FALSE(action.expired());
    ASSERT_FALSE(frameAction.expired());
    runtime.scenes().Destroy(StaticUpdater::instance().sceneObject());
    runtime.RunFrame();
    EXPECT_TRUE(action.expired()) << "the pending timer and its action are gone";
    EXPECT_TRUE(frameAction.expired()) << "so are a pending frame timer and its action";
    EXPECT_TRUE(realTimer.expired()) << "and a pending real timer";
    EXPECT_EQ(fired, 0);
    Passes({0.5f, 0.5f, 0.5f}, fired);
    EXPECT_EQ(fired, 0) << "a timer of the ended updater never fires on the next one";
    kept->Start();
    Passes({0.6f, 0.6f}, fired);
    EXPECT_EQ(fired, 10) << "a stopped timer starts again on the new updater";
}

TEST_F(TimerTest, ExecuteNextFrameAndFrameTimer) {
    int next = 0, frames = 0;
    Timer::ExecuteNextFrame([&] { ++next; });
    FrameTimer::ExecuteWithDelay(2, [&] { ++frames; });
    EXPECT_EQ(Passes({0.016f, 0.016f, 0.016f}, frames), (std::vector<int>{2}));
    EXPECT_EQ(next, 1);
}

TEST_F(TimerTest, StartTwiceWarnsAndStoppedUpdateWarns) {
    Timer timer(1.0f, true);
    timer.SetName("Fade");
    timer.Start();
    timer.Start();
    Timer unnamed;
    unnamed.Start();
    unnamed.Start();
    unnamed.Stop();
    timer.Stop();
    timer.DoUpdate(0.1f);
    EXPECT_EQ(messages, (std::vector<std::string>{"Timer Fade is already running", "Timer  is already running",
                                                  "Timer was updated while it wasn't running"}));
}

TEST_F(TimerTest, DestroyingARunningTimerDeregistersIt) {
    {
        Timer local(1.0f, false);
        local.Start();
        EXPECT_EQ(StaticUpdater::instance().registeredCount(), 1u);
    }
    EXPECT_EQ(StaticUpdater::instance().registeredCount(), 0u);
    StaticUpdater::instance().UpdateAll(0.1f); // must not touch the dead timer
}

class FakeRealTimer : public RealTimer {
public:
    using RealTimer::RealTimer;
    Engine::DateTime now = Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);

protected:
    Engine::DateTime GetCurrentTime() const override { return now; }
};

TEST_F(TimerTest, RealTimerCatchesUpOnMissedPeriods) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multiTrigger" : "single trigger");
        auto timer = std::make_shared<FakeRealTimer>(1.0f, false);
        timer->multiTrigger = multi;
        int fired = 0;
        auto sub = timer->intervalElapsed().Subscribe([&] { ++fired; });
        timer->Start();
        timer->now = timer->now.AddSeconds(3.5);
        StaticUpdater::instance().UpdateAll(0.0f);
        EXPECT_EQ(fired, multi ? 3 : 1);
        timer->now = timer->now.AddSeconds(0.4);
        StaticUpdater::instance().UpdateAll(0.0f);
        EXPECT_EQ(fired, multi ? 3 : 1) << "phase kept: next elapse at 4 s";
        timer->now = timer->now.AddSeconds(0.1);
        StaticUpdater::instance().UpdateAll(0.0f);
        EXPECT_EQ(fired, multi ? 4 : 2);
        timer->Stop();
    }
}

TEST_F(TimerTest, RealTimerWithZeroIntervalDoesNotHang) {
    auto timer = std::make_shared<FakeRealTimer>(0.0f, false);
    int fired = 0;
    auto sub = timer->intervalElapsed().Subscribe([&] { ++fired; });
    timer->Start();
    StaticUpdater::instance().UpdateAll(0.0f);
    StaticUpdater::instance().UpdateAll(0.0f);
    EXPECT_EQ(fired, 2);
    timer->Stop();
}

TEST(TimerHelperTest, FormatTime) {
    const std::pair<double, const char*> cases[] = {
        {61.5, "1:01.50"}, {59.999, "0:59.99"}, {3600.0, "0:00.00"},
        {0.0, "0:00.00"},  {0.0049, "0:00.00"}, {125.125, "2:05.12"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(TimerHelper::FormatTime(time), text) << time;
    EXPECT_THROW(TimerHelper::FormatTime(std::nan("")), Engine::ArgumentError);
}

} // namespace
