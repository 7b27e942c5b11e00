// Phase order, the fixed-step accumulator, platform notices, quit and the
// console's two message events.
#include "engine/loop/FrameLoop.h"

#include "engine/base/Errors.h"
#include "engine/loop/Application.h"
#include "engine/loop/Console.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Reset();
        Console::setEcho(false);
    }
};

TEST_F(LoopTest, PhasesRunInOrderAndHooksByOrderThenInsertion) {
    FrameLoop loop;
    std::vector<std::string> log;
    for (int p = FramePhaseCount; p >= 1; --p)
        loop.AddPhaseHook(static_cast<FramePhase>(p), 0, [&log, p] { log.push_back(std::to_string(p)); });
    loop.AddPhaseHook(FramePhase::Update, -5, [&] { log.push_back("5 early"); });
    loop.AddPhaseHook(FramePhase::Update, 0, [&] { log.push_back("5 second"); });
    Time::setFixedDeltaTime(1.0f / 60.0f); // one physics step per frame
    loop.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "4", "5 early", "5", "5 second", "6", "7", "8", "9", "10",
                                             "11", "12"}));
}

TEST_F(LoopTest, HookRemovedBeforeItsTurnDoesNotRunAndThrowingHooksAreLogged) {
    FrameLoop loop;
    int ran = 0, exceptions = 0;
    auto sub = Console::messageReceived().Subscribe(
        [&](const std::string&, const std::string&, LogType t) { exceptions += t == LogType::Exception; });
    FrameLoop::HookId later = 0;
    loop.AddPhaseHook(FramePhase::Update, 0, [&] {
        loop.RemovePhaseHook(later);
        throw InvalidOperationError("hook failed");
    });
    later = loop.AddPhaseHook(FramePhase::Update, 1, [&] { ++ran; });
    loop.AddPhaseHook(FramePhase::Update, 2, [&] { ++ran; });
    EXPECT_TRUE(loop.RunFrame());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(exceptions, 1);
}

struct StepCase {
    std::vector<double> deltas;
    float timeScale;
    float maxDelta;
    std::vector<int> stepsPerFrame;
};

class FixedSteps : public LoopTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, AccumulatorStepsAsOftenAsItHoldsAStep) {
    const auto& c = GetParam();
    FrameLoop loop(std::make_unique<ReplayClock>(c.deltas));
    Time::setTimeScale(c.timeScale);
    Time::setMaximumDeltaTime(c.maxDelta);
    int steps = 0;
    loop.AddPhaseHook(FramePhase::Physics, 0, [&] {
        EXPECT_TRUE(Time::inFixedTimeStep());
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        ++steps;
    });
    std::vector<int> perFrame;
    for (std::size_t i = 0; i < c.deltas.size(); ++i) {
        steps = 0;
        loop.RunFrame();
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, c.stepsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(Accumulator, FixedSteps,
                         ::testing::Values(StepCase{{0.01, 0.01, 0.01, 0.01}, 1.0f, 1.0f / 3, {0, 1, 0, 1}},
                                           StepCase{{0.05, 0.05}, 1.0f, 1.0f / 3, {2, 3}},
                                           StepCase{{0.02, 0.02, 0.02}, 0.5f, 1.0f / 3, {0, 1, 0}},
                                           StepCase{{0.02, 0.02}, 0.0f, 1.0f / 3, {0, 0}},
                                           // A 1 s hitch is capped at 0.1 s: five steps, not fifty.
                                           StepCase{{1.0}, 1.0f, 0.1f, {5}}));

TEST_F(LoopTest, TimeAdvancesScaledAndUnscaled) {
    FrameLoop loop(std::make_unique<ReplayClock>(std::vector<double>{0.1, 0.5}));
    Time::setMaximumDeltaTime(0.25f);
    Time::setTimeScale(2.0f);
    loop.RunFrames(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::unscaledTime(), 0.6, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.5, 1e-6); // capped 0.25 * 2
    EXPECT_NEAR(Time::time(), 0.7, 1e-6);
    EXPECT_THROW(Time::setTimeScale(-1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(ReplayClock({}), ArgumentError);
}

TEST_F(LoopTest, QuitTakesEffectAtEndOfFrameWithItsExitCode) {
    FrameLoop loop;
    std::vector<int> phasesAfterQuit;
    bool quittingRaised = false;
    auto sub = loop.applicationQuitting().Subscribe([&] {
        quittingRaised = true;
        EXPECT_EQ(loop.currentPhase(), static_cast<int>(FramePhase::EndOfFrame));
    });
    loop.AddPhaseHook(FramePhase::Update, 0, [&] {
        if (Time::frameCount() == 2) Application::Quit(3);
    });
    loop.AddPhaseHook(FramePhase::Render, 0, [&] {
        if (loop.quitRequested()) phasesAfterQuit.push_back(loop.currentPhase());
    });
    EXPECT_EQ(loop.RunFrames(10), 2);
    EXPECT_TRUE(quittingRaised);
    EXPECT_EQ(phasesAfterQuit, std::vector<int>{11}); // the frame still finishes
    EXPECT_TRUE(loop.hasQuit());
    EXPECT_EQ(loop.exitCode(), 3);
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_FALSE(Application::isPlaying());
}

TEST_F(LoopTest, PauseAndFocusAreDeliveredInPhaseTwoInPostedOrder) {
    FrameLoop loop;
    std::vector<std::string> log;
    auto a = loop.applicationPaused().Subscribe([&](bool p) {
        log.push_back(std::string(p ? "paused" : "resumed") + "@" + std::to_string(loop.currentPhase()));
    });
    auto b = loop.applicationFocused().Subscribe([&](bool f) { log.push_back(f ? "focused" : "unfocused"); });
    std::thread([&] {
        loop.PostPause(true);
        loop.PostFocus(false);
        loop.PostPause(false);
    }).join();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(loop.hasFocus());
    loop.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"paused@2", "unfocused", "resumed@2"}));
    EXPECT_FALSE(loop.isPaused());
    EXPECT_FALSE(loop.hasFocus());
}

TEST_F(LoopTest, ConsoleMainThreadEventWaitsForTheLoopWhenLoggedElsewhere) {
    FrameLoop loop;
    std::vector<std::string> main, any;
    auto m = Console::messageReceived().Subscribe([&](const std::string& msg, const std::string&, LogType t) {
        EXPECT_TRUE(Console::IsMainThread());
        main.push_back(std::string(LogTypeName(t)) + ":" + msg);
    });
    std::mutex anyMutex;
    auto a = Console::messageReceivedThreaded().Subscribe([&](const std::string& msg, const std::string&, LogType) {
        std::lock_guard lock(anyMutex);
        any.push_back(msg);
    });
    Console::LogWarning("here");
    std::thread([] { Console::LogError("there"); }).join();
    EXPECT_EQ(main, std::vector<std::string>{"Warning:here"});
    EXPECT_EQ(any, (std::vector<std::string>{"here", "there"}));
    loop.RunFrame();
    EXPECT_EQ(main, (std::vector<std::string>{"Warning:here", "Error:there"}));
}

TEST_F(LoopTest, ExceptionStackTextCarriesKindAndInnerChain) {
    std::string stack, message;
    auto m = Console::messageReceived().Subscribe([&](const std::string& msg, const std::string& st, LogType t) {
        EXPECT_EQ(t, LogType::Exception);
        message = msg;
        stack = st;
    });
    auto inner = std::make_exception_ptr(IOError("disk gone"));
    Console::LogException(std::make_exception_ptr(InvalidDataError("save unreadable", inner)));
    EXPECT_EQ(message, "save unreadable");
    EXPECT_EQ(stack, "InvalidDataError: save unreadable\n ---> IOError: disk gone");
}

TEST_F(LoopTest, SecondLoopIsRefused) {
    FrameLoop loop;
    EXPECT_THROW(FrameLoop other, InvalidOperationError);
}

} // namespace
