/*
 * Checks in which frame a wait ends, whether it counts as timed out and what follows it. The timed
 * forms are rows of a table run by one parameterised test: it makes the wait, optionally lets
 * frames pass, starts it as a routine and steps the scripted clock until it ends or frame 40 is
 * reached. Other tests step a wait by hand with MoveNext, without an engine, to see its single
 * steps. The last one pairs each misuse with the name or the kind of error it must give.
 */
#include "core/app/Wait.h"

#include "AppFixture.h"
#include "core/app/ForWait.h"
#include "core/app/InvokeWait.h"
#include "core/app/WhileWait.h"
#include "core/app/YieldInstructionWait.h"
#include "engine/base/Errors.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>

namespace Vellgate::Core::App::Testing {
namespace {

using Engine::Time;

Engine::Routine CountFrames(int frames, int* endedAt) {
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    *endedAt = Time::frameCount();
}

// ---- every timed form against scripted frame times (0.25 s a frame) ----

struct TimedCase {
    // Also becomes part of the test's name through the generator passed to the suite below, so it
    // must be unique and made of letters, digits or underscores.
    const char* name;
    // A function, not a finished wait: a wait measures from its making, so it has to be made
    // inside the test, after Play and after the time scale is set.
    std::function<std::shared_ptr<TimedWait>()> make;
    int framesBeforeYield = 0; // between making the wait and yielding it
    float scale = 1.0f;        // time scale from the wait's making on
    int scaleOneAtFrame = -1;  // frame after which the scale goes back to 1 (-1: never)
    int expectEnd = -1;        // frame in which it ends (-1: not within 40 frames)
    bool expectTimeout = false;
};

bool Before(double seconds) { return Time::timeAsDouble() < seconds; }

// At 0.25 s a frame, 1 s takes 4 frames, and 8 at half speed. Held at scale 0 up to frame 10 it
// ends in 10 + 4 = 14. Time counts from the making: 2 s made 12 frames (3 s) before the yield are
// over at once, made 4 frames before they end in frame 8. When condition and limit fall in the
// same frame, as with 2 s and 2 s, the result is a timeout.
const TimedCase TimedCases[] = {
    {"Scaled", [] { return Wait::For(1).Seconds(); }, 0, 1.0f, -1, 4, true},
    {"ScaledStandsStillAtScaleZero", [] { return Wait::For(1).Seconds(); }, 0, 0.0f, 10, 14, true},
    {"ScaledNeverEndsWhileScaleIsZero", [] { return Wait::For(1).Seconds(); }, 0, 0.0f, -1, -1, false},
    {"ScaledHalfSpeed", [] { return Wait::For(1).Seconds(); }, 0, 0.5f, -1, 8, true},
    {"UnscaledIgnoresScaleZero", [] { return Wait::For(1).UnscaledSeconds(); }, 0, 0.0f, -1, 4, true},
    {"ZeroSecondsEndAtFirstStep", [] { return Wait::For(0).Seconds(); }, 0, 1.0f, -1, 0, true},
    {"NegativeSecondsEndAtFirstStep", [] { return Wait::For(-1).UnscaledSeconds(); }, 0, 1.0f, -1, 0, true},
    {"MadeThreeSecondsBeforeYielded", [] { return Wait::For(2).Seconds(); }, 12, 1.0f, -1, 12, true},
    {"MadeOneSecondBeforeYielded", [] { return Wait::For(2).Seconds(); }, 4, 1.0f, -1, 8, true},
    {"WhileEndsBeforeTimeout", [] { return Wait::While([] { return Before(1); })->TimingOutAfter(2).Seconds(); }, 0,
     1.0f, -1, 4, false},
    {"WhileTimesOut", [] { return Wait::While([] { return true; })->TimingOutAfter(2).Seconds(); }, 0, 1.0f, -1, 8,
     true},
    {"TimeTestComesBeforeCondition", [] { return Wait::While([] { return Before(2); })->TimingOutAfter(2).Seconds(); },
     0, 1.0f, -1, 8, true},
    {"UnscaledTimeoutAtScaleZero", [] { return Wait::While([] { return true; })->TimingOutAfter(1).UnscaledSeconds(); },
     0, 0.0f, -1, 4, true},
    {"WhileWithoutTimeout", [] { return Wait::While([] { return Before(3); }); }, 0, 1.0f, -1, 12, false},
    {"WhileForeverNeverTimesOut", [] { return Wait::While([] { return true; }); }, 0, 1.0f, -1, -1, false},
    {"CallersClock", [] { return Wait::For(3).SecondsOf([] { return Time::frameCount() * 0.5; }); }, 0, 1.0f, -1, 6,
     true},
    {"CallersClockWithCondition",
     [] {
         // The caller's clock gains 0.5 a frame. The condition fails in frame 2, when the clock
         // shows 1 of 3, so the wait ends there without a timeout.
         return Wait::While([] { return Time::frameCount() < 2; })->TimingOutAfter(3).SecondsOf([] {
             return Time::frameCount() * 0.5;
         });
     },
     0, 1.0f, -1, 2, false},
};

class TimedWaitTest : public AppTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, EndsInTheScriptedFrame) {
    const auto& c = GetParam();
    Play();
    Time::setTimeScale(c.scale);
    auto wait = c.make();
    Frames(c.framesBeforeYield);
    auto handle = RoutineUtil::StartRoutine(std::shared_ptr<Engine::IEnumerator>(wait));
    std::optional<int> endedAt;
    // StartRoutine has already taken the first step, so a wait of zero length is over here, in
    // frame 0, before the loop runs a frame.
    if (!handle.IsRunning()) endedAt = Time::frameCount();
    while (!endedAt && Time::frameCount() < 40) {
        // Set between frames: after frame 10 the scale is 1 again, so frame 11 is the first that
        // counts.
        if (Time::frameCount() == c.scaleOneAtFrame) Time::setTimeScale(1.0f);
        Frames(1);
        if (!handle.IsRunning()) endedAt = Time::frameCount();
    }
    EXPECT_EQ(endedAt.value_or(-1), c.expectEnd);
    EXPECT_EQ(wait->didTimeout(), c.expectTimeout);
    EXPECT_EQ(wait->ended(), c.expectEnd >= 0);
    if (endedAt) {
        EXPECT_FALSE(wait->MoveNext()); // ended stays ended
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TimedWaitTest, ::testing::ValuesIn(TimedCases),
                         [](const auto& info) { return info.param.name; });

// ---- chained actions ----

TEST_F(AppTest, ZeroWaitThenInvokeRunsOnceAtTheFirstStep) {
    Play();
    int calls = 0;
    RoutineUtil::StartRoutine(Wait::For(0).UnscaledSeconds()->ThenInvoke([&] { ++calls; }));
    EXPECT_EQ(calls, 1); // during StartRoutine: no frame needed
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppTest, ThenInvokeRunsRightAfterTheWrappedWait) {
    Play();
    std::vector<int> calledAt;
    RoutineUtil::StartRoutine(Wait::For(1).Seconds()->ThenInvoke([&] { calledAt.push_back(Time::frameCount()); }));
    Frames(10);
    EXPECT_EQ(calledAt, (std::vector<int>{4}));
}

TEST(InvokeWaitTest, StepsYieldThenCallOnce) {
    auto inner = std::make_shared<YieldInstructionWait>(std::vector<WaitTarget>{});
    int calls = 0;
    InvokeWait w(inner, [&] { ++calls; });
    ASSERT_TRUE(w.MoveNext());
    EXPECT_EQ(w.Current().kind, Engine::YieldKind::Nested);
    EXPECT_EQ(w.Current().nested, inner.get());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(w.MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.MoveNext());
    EXPECT_EQ(calls, 1);
    // The step after the end counts too: one step yields, one calls the action and ends, one finds
    // the wait done.
    EXPECT_EQ(w.stepCount(), 3);
}

// ---- waiting for a routine ----

TEST(YieldInstructionWaitTest, OneRoutineIsYieldedThenTheWaitEnds) {
    auto nested = std::make_shared<Engine::Routine>();
    auto w = Wait::For(std::shared_ptr<Engine::IEnumerator>(nested));
    ASSERT_TRUE(w->MoveNext());
    EXPECT_EQ(w->Current().nested, nested.get());
    EXPECT_FALSE(w->MoveNext());
    EXPECT_FALSE(w->MoveNext());
}

TEST_F(AppTest, WaitForRoutineResumesWhenTheNestedRoutineEnds) {
    Play();
    int nestedEnd = -1;
    int outerEnd = -1;
    // The pointers are parameters, not captures: parameters are copied into the coroutine, while
    // captures stay in the lambda object and must not be needed after it is gone.
    auto outer = [](int* n, int* o) -> Engine::Routine {
        co_yield Wait::For(CountFrames(3, n));
        *o = Time::frameCount();
    };
    RoutineUtil::StartRoutine(outer(&nestedEnd, &outerEnd));
    Frames(5);
    EXPECT_EQ(nestedEnd, 3);
    EXPECT_EQ(outerEnd, 3); // the nested end costs no frame
}

TEST_F(AppTest, WaitForStartedRoutineByHandle) {
    Play();
    int end = -1;
    auto handle = RoutineUtil::StartRoutine(CountFrames(2, &end));
    int after = -1;
    RoutineUtil::StartRoutine(Wait::For(handle)->ThenInvoke([&] { after = Time::frameCount(); }));
    Frames(4);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(after, 2);
}

// ---- misuse ----

TEST(WaitErrorsTest, MissingPartsAreNamed) {
    auto param = [](auto f) -> std::string {
        try {
            f();
        } catch (const Engine::ArgumentNullError& e) {
            return e.paramName();
        }
        return "<no error>";
    };
    auto wait = Wait::For(1).SecondsOf([] { return 0.0; });
    EXPECT_EQ(param([&] { (void)wait->ThenInvoke(nullptr); }), "invokeAction");
    EXPECT_EQ(param([] { InvokeWait(nullptr, [] {}); }), "after");
    EXPECT_EQ(param([] { (void)Wait::While(nullptr); }), "condition");
    EXPECT_EQ(param([] { (void)Wait::For(1).SecondsOf(nullptr); }), "clock");
    EXPECT_EQ(param([] { (void)Wait::For(std::shared_ptr<Engine::IEnumerator>()); }), "routine");
    EXPECT_THROW(wait->Reset(), Engine::NotSupportedError);
    // A wait on the stack has no shared owner to hand on to the chained one, so chaining must be
    // refused.
    ForWait onStack(1, [] { return 0.0; });
    EXPECT_THROW((void)onStack.ThenInvoke([] {}), Engine::InvalidOperationError);
}

} // namespace
} // namespace Vellgate::Core::App::Testing
