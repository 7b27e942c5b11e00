// Eases, tween timing, loops, kill/complete and tweens as routine waits.
#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Checks the tween engine from the bottom up: ease curves as plain functions, then tweens stepped
// by hand, then a manager attached to a runtime's frame loop. This table feeds the test of the
// rules shared by the listed eases, so an ease left out of it goes unchecked there. The fixture
// holds one manager and one float that its tweens read and write, which means tweens left running
// in a test would compete for that float. The last test ties tweens to routines, where the order
// of phases within a frame decides when a wait ends.
constexpr Ease AllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryEaseRunsFromZeroToOneAndIsContinuousAtTheEnds) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // The ends are compared exactly, so a tween lands on its end value without rounding error.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        // Loose enough for the circular eases' vertical tangents and the
        // exponential eases' 2^-10 floor.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        // The widest gap comes from the circular ease-in: 1 - sqrt(1 - t * t) at t = 0.9999 is
        // still about 0.014 short of 1.
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
        // Inputs outside 0 to 1 are clamped, so back and elastic curves do not run on beyond their
        // ends.
        EXPECT_EQ(Easing::Evaluate(e, -3.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 7.0f), 1.0f);
    }
}

TEST(EasingTest, KnownValues) {
    // Values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.0625 = 0.125; OutBounce
    // first touches 1 at 1 / 2.75, as 7.5625 * t * t is 1 there; OutBack mirrors InBack, so 1 +
    // 0.0876975.
    const struct {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5f);
    }
}

class TweenManagerTest : public ::testing::Test {
protected:
    // Sets no ease, so the manager's default applies unless the test picks one. The lambdas hold
    // the fixture, not a copy of the value.
    std::shared_ptr<Tween> FloatTo(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    TweenManager tweens;
    float value = 0.0f;
};

TEST_F(TweenManagerTest, RunsOverItsDurationFromTheValueAtItsFirstAdvance) {
    int completed = 0;
    int updates = 0;
    auto t = FloatTo(10.0f, 2.0f);
    t->SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    value = 4.0f; // moved before the tween started: it starts from here
    tweens.Update(1.0f, 1.0f);
    // Half way from 4 to 10. A start value read at creation would give 5.
    EXPECT_FLOAT_EQ(value, 7.0f);
    // This tween has no target set, and asking with a null target finds it.
    EXPECT_TRUE(tweens.IsTweening(nullptr));
    // Steps 0.5 s past the end: the value stops at 10, and the step counts as one update and one
    // completion.
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(tweens.activeCount(), 0);
    // A finished tween has left the manager, so a further update must not complete it twice.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, DefaultEaseAndClocks) {
    auto scaled = FloatTo(1.0f, 1.0f);
    float other = 0.0f;
    auto unscaled = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    unscaled->SetIgnoreTimeScale(true);
    EXPECT_EQ(scaled->ease(), Ease::OutQuad);
    tweens.Update(0.0f, 0.5f); // a paused game: only the unscaled tween moves
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Half way on the default OutQuad: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(other, 0.75f);
}

// A tween on its owner's clock (a run's game time) moves by the clock's
// step, whatever the frame's scaled and unscaled times are, and by neither
// when the clock stands; its own time scale still applies.
TEST_F(TweenManagerTest, ACustomClockDrivesItsTweenBesideTheFrameClocks) {
    float gameStep = 0.25f;
    auto onClock = FloatTo(1.0f, 1.0f);
    // The clock captures gameStep by reference, so changing the variable changes the next step.
    onClock->SetEase(Ease::Linear).SetClock([&] { return gameStep; });
    float unscaledValue = 0.0f;
    auto unscaled = tweens.To<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f);
    unscaled->SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    EXPECT_TRUE(onClock->hasCustomClock());
    // Neither frame delta is 0.25, so the value tells which clock moved the tween.
    tweens.Update(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.1f);
    gameStep = 0.0f; // the run's clock stands: the tween waits
    tweens.Update(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    gameStep = 0.25f;
    // The tween's own scale multiplies the clock's step: 0.25 * 2 = 0.5 on top of 0.25.
    onClock->SetTimeScale(2.0f);
    tweens.Update(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    onClock->SetClock({}); // back on the scaled frame time
    // The time scale of 2 outlives the clock: 0.125 * 2 = 0.25 covers the last quarter.
    tweens.Update(0.125f, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(onClock->isComplete());
}

TEST_F(TweenManagerTest, KillAndComplete) {
    int completed = 0;
    int target = 0;
    auto killed = FloatTo(10.0f, 1.0f);
    killed->SetEase(Ease::Linear).SetTarget(&target).OnComplete([&] { ++completed; });
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(tweens.Kill(&target), 1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 0);
    // A killed tween must stop waiting too, or a routine yielding on it would never resume.
    EXPECT_FALSE(killed->keepWaiting());

    auto finished = FloatTo(-2.0f, 1.0f);
    finished->SetTarget(&target).OnComplete([&] { ++completed; });
    // Returns 1 and not 2: the tween killed above had the same target but is no longer counted.
    EXPECT_EQ(tweens.Kill(&target, true), 1); // never advanced: still reaches the end
    EXPECT_FLOAT_EQ(value, -2.0f);
    EXPECT_EQ(completed, 1);
    // Completing a finished tween again does nothing.
    finished->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Kill(&target), 0);
}

TEST_F(TweenManagerTest, LoopsDelayAndZeroDuration) {
    auto yoyo = FloatTo(10.0f, 1.0f);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // 0.25 s into the second, reversed loop: 10 - 2.5 = 7.5.
    tweens.Update(1.25f, 1.25f);
    EXPECT_FLOAT_EQ(value, 7.5f); // on its way back
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(yoyo->isComplete());

    auto forever = FloatTo(1.0f, 1.0f);
    forever->SetEase(Ease::Linear).SetLoops(-1).SetDelay(0.5f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // 0.75 s in all, less the 0.5 s delay, leaves 0.25 s of running.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // 10.25 s of running is ten whole loops and a quarter, so one large step counts every loop it
    // crosses.
    tweens.Update(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(forever->completedLoops(), 10);
    EXPECT_TRUE(forever->keepWaiting());
    // An endless tween would go on writing to the shared value and disturb the next one.
    forever->Kill();

    auto instant = FloatTo(3.0f, 0.0f);
    // Endless loops of no length could never run out, so a zero duration finishes on the first
    // update, even with a delta of 0.
    instant->SetLoops(-1);
    tweens.Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(instant->isComplete());
}

TEST_F(TweenManagerTest, AThrowingCallbackKillsOnlyItsTween) {
    Console::setEcho(false);
    std::vector<std::string> logged;
    auto sub = Console::messageReceived().Subscribe(
        [&](const std::string& m, const std::string&, LogType) { logged.push_back(m); });
    auto bad = FloatTo(1.0f, 1.0f);
    bad->OnUpdate([] { throw std::runtime_error("boom"); });
    float other = 0.0f;
    // The returned pointer is dropped at once; the manager keeps the tween alive.
    tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // The manager catches the exception, kills the tween that threw, logs the message and goes on
    // to the others.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FALSE(bad->isActive());
    EXPECT_FLOAT_EQ(other, 0.5f);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(TweenManagerTest, RejectsBadArguments) {
    EXPECT_THROW(tweens.To<float>(
                     nullptr, [](float) {}, 1.0f, 1.0f),
                 ArgumentNullError);
    EXPECT_THROW(tweens.To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f), ArgumentNullError);
    // Zero is a valid duration, as the instant tween above shows; negative and infinite ones are
    // not.
    EXPECT_THROW(FloatTo(1.0f, -1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(FloatTo(1.0f, Infinity), ArgumentOutOfRangeError);
    // The fixture's manager is still alive, and only one may exist at a time.
    EXPECT_THROW(TweenManager second, InvalidOperationError);
}

// Takes the pointer by value so the coroutine owns a share of the tween while suspended. resumedAt
// is a reference and must outlive the routine.
Routine WaitFor(std::shared_ptr<Tween> tween, int& resumedAt) {
    co_yield tween;
    resumedAt = Time::frameCount();
}

TEST(TweenInFrameTest, AdvancesInTheTweenPhaseAndEndsRoutineWaits) {
    Runtime runtime; // 1/60 s frames
    // Given the loop, the manager is advanced by the frames themselves and needs no Update calls.
    TweenManager tweens(&runtime.loop());
    Vector3 position{0.0f};
    auto move = tweens.To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(6, 0, 0), 0.5f);
    move->SetEase(Ease::Linear);
    int resumedAt = -1;
    runtime.routines().StartRoutine(WaitFor(move, resumedAt));
    // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s duration.
    runtime.RunFrames(15);
    EXPECT_NEAR(position.x, 3.0f, 1e-4f);
    runtime.RunFrames(15);
    EXPECT_TRUE(move->isComplete());
    EXPECT_EQ(resumedAt, -1); // completed in frame 30's tween phase, after routines
    // Routines look at the finished tween in their next phase, so the wait ends one frame after
    // completion.
    runtime.RunFrame();
    EXPECT_EQ(resumedAt, 31);

    // A killed tween ends the wait as well.
    auto stuck = tweens.To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(0.0f), 9.0f);
    resumedAt = -1;
    runtime.routines().StartRoutine(WaitFor(stuck, resumedAt));
    stuck->Kill();
    // The kill came between frames, so the very next routine phase sees it and no extra frame is
    // lost.
    runtime.RunFrame();
    EXPECT_EQ(resumedAt, 32);
}

} // namespace
