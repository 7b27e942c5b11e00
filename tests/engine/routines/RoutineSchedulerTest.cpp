// Stopping, ownership and delayed calls of the scheduler.
#include "engine/routines/RoutineScheduler.h"

#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// Drives the scheduler through a Runtime to check how routines and delayed calls are stopped,
// handles go stale and errors are reported. The fixture collects console messages other than plain
// logs in errors, so a test can check that a failure was reported instead of thrown. Tests start
// work through s, advance time with RunFrames and then compare counters or recorded frame numbers.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console::setEcho(false);
        sub = Console::messageReceived().Subscribe([this](const std::string& m, const std::string&, LogType t) {
            if (t != LogType::Log) errors.push_back(m);
        });
    }
    Runtime runtime;
    // Bound from runtime, so it has to be declared after it.
    RoutineScheduler& s = runtime.routines();
    std::vector<std::string> errors;
    // Declared last and so destroyed first, before the errors vector its callback writes to and
    // before the runtime.
    Subscription sub;
};

// Counts one at the start and one per pass, so n is 1 plus the frames run. The caller's int must
// stay alive while the routine is being stepped.
Routine Counter(int& n) {
    for (;;) {
        ++n;
        co_yield nullptr;
    }
}

TEST_F(SchedulerTest, StopByHandleOwnerAndAll) {
    int a = 0, b = 0, c = 0;
    // Only its address is used, as the owner key.
    int ownerKey = 0;
    RoutineHandle ha = s.StartRoutine(Counter(a));
    s.StartRoutine(Counter(b), &ownerKey);
    s.StartRoutine(Counter(c));
    runtime.RunFrames(2);
    EXPECT_EQ(a, 3);
    s.StopRoutine(ha);
    // Ends b, which was started with this owner, and leaves c, started without one, running: c
    // reaches 5 after four frames.
    s.StopAllRoutines(&ownerKey);
    runtime.RunFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);
    s.StopAll();
    // The count drops at once, without a frame in between.
    EXPECT_EQ(s.runningCount(), 0u);
    s.StopRoutine(ha); // ended: nothing happens
    s.StopRoutine({});
}

TEST_F(SchedulerTest, RoutineStoppingItselfEndsAfterItsStep) {
    RoutineHandle self;
    int after = 0;
    // Takes the handle's address because the handle is assigned only when StartRoutine returns.
    // The first wait puts off reading it until then.
    self = s.StartRoutine([](RoutineHandle* h, int* after) -> Routine {
        co_yield nullptr;
        RoutineScheduler::active()->StopRoutine(*h);
        ++*after; // the step goes on to its next wait
        co_yield nullptr;
        ++*after;
    }(&self, &after));
    runtime.RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(SchedulerTest, StaleHandleDoesNotStopTheRoutineThatReusesItsSlot) {
    int n = 0;
    RoutineHandle first = s.StartRoutine([]() -> Routine { co_return; }());
    EXPECT_FALSE(first.IsRunning());
    // Without this frame the slot would not be free for the second routine, and the test would not
    // cover reuse.
    runtime.RunFrames(1); // slot freed
    RoutineHandle second = s.StartRoutine(Counter(n));
    s.StopRoutine(first);
    EXPECT_TRUE(second.IsRunning());
}

// Offers itself as its own nested routine, so following the nesting would never reach an end.
struct SelfYield : IEnumerator {
    bool MoveNext() override { return true; }
    YieldValue Current() const override { return YieldValue(const_cast<SelfYield*>(this)); }
};

TEST_F(SchedulerTest, YieldingItselfEndsTheRoutineWithAnError) {
    // The cycle is found during the first step, so the handle is already dead on return.
    RoutineHandle h = s.StartRoutine(std::make_unique<SelfYield>());
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsPhaseAndCancels) {
    std::vector<int> frames;
    // Calls are due at 0, 0.04, 0.08, 0.12 and 0.16 s, and each fires in the first frame at or
    // past its time; 0.12 s falls to frame 8 (0.133 s). Counting from the actual firing instead
    // would give frames 1, 4, 7 and 10.
    auto id = s.InvokeRepeating([&] { frames.push_back(Time::frameCount()); }, 0.0f, 0.04f);
    runtime.RunFrames(10); // 1/60 s frames
    EXPECT_EQ(frames, (std::vector<int>{1, 3, 5, 8, 10}));
    s.CancelInvoke(id);
    runtime.RunFrames(10);
    EXPECT_EQ(frames.size(), 5u);
}

TEST_F(SchedulerTest, DelayedCallThatThrowsIsLoggedAndOthersStillFire) {
    int fired = 0;
    s.Invoke([] { throw std::runtime_error("bad call"); }, 0.0f);
    s.Invoke([&] { ++fired; }, 0.0f);
    EXPECT_NO_THROW(runtime.RunFrames(1));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"bad call"});
}

TEST_F(SchedulerTest, CallScheduledFromACallWaitsForTheNextPass) {
    std::vector<int> frames;
    // A named std::function lets the lambda schedule itself by reference, so it must outlive the
    // frames run below.
    std::function<void()> again = [&] {
        frames.push_back(Time::frameCount());
        // Were a zero delay served in the same pass, all three calls would land in frame 1.
        if (frames.size() < 3) s.Invoke(again, 0.0f);
    };
    s.Invoke(again, 0.0f);
    runtime.RunFrames(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, NullArgumentsThrow) {
    EXPECT_THROW(s.StartRoutine(std::shared_ptr<IEnumerator>()), ArgumentNullError);
    EXPECT_THROW(s.Invoke(nullptr, 1.0f), ArgumentNullError);
    // The zero interval is what is refused; a zero first delay is valid.
    EXPECT_THROW(s.InvokeRepeating([] {}, 0.0f, 0.0f), ArgumentOutOfRangeError);
}

} // namespace
