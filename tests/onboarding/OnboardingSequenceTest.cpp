// The sequence engine and its control and key steps, played through the UI
// system's onboarding queue on 60 Hz frames.
#include "OnboardingFixture.h"
#include "crew/CharacterParameters.h"
#include "engine/loop/Time.h"
#include "onboarding/DelaySequence.h"
#include "onboarding/DialogCharacterSelector.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/RunTweenSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "onboarding/WaitForOnboardingKey.h"
#include "onboarding/WaitSequence.h"
#include "onboarding/WaitWhileSequence.h"

using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

class OnboardingSequenceTest : public OnboardingFixture {
protected:
    std::shared_ptr<AbstractSequence> Mark(const std::string& name) {
        return std::make_shared<RunActionSequence>(
            [this, name] { trace.push_back(name + "@" + std::to_string(frame())); });
    }
    template <class T, class... A>
    static std::shared_ptr<AbstractSequence> Step(A&&... args) {
        return std::make_shared<T>(std::forward<A>(args)...);
    }
};

TEST_F(OnboardingSequenceTest, ActionsAroundADelayAndTheHandlesStates) {
    const int start = frame();
    int finished = 0;
    std::vector<State> seen;
    auto handle = Queue({Mark("a"), Step<DelaySequence>(1.0f), Mark("b")});
    Engine::Subscription counted = handle->onFinished().Subscribe([&] { ++finished; });
    seen.push_back(handle->state());
    EXPECT_TRUE(ui->isRunningOnboarding());
    RunUntilDone(handle);
    seen.push_back(handle->state());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@" + std::to_string(start), "b@" + std::to_string(start + 60)}));
    EXPECT_EQ(seen, (std::vector<State>{State::Playing, State::Done}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ui->isRunningOnboarding());
}

TEST_F(OnboardingSequenceTest, SingleFrameAndParallelStepsCostNoFrameAndParallelOnesDoNotHoldTheEnd) {
    const int start = frame();
    bool parallelEnded = false;
    auto parallel = std::make_shared<WaitWhileSequence>([&] { return frame() < start + 30; }, true);
    auto handle = Queue({Mark("a"), parallel, Mark("b"), Step<RunActionSequence>([&] {
                             trace.push_back("end");
                             parallelEnded = frame() >= start + 30;
                         })});
    EXPECT_EQ(handle->state(), State::Done); // nothing to wait for: done in the frame it was queued
    EXPECT_EQ(trace, (std::vector<std::string>{"a@" + std::to_string(start), "b@" + std::to_string(start), "end"}));
    EXPECT_FALSE(parallelEnded);
}

// The screen may let go of its handle, and so of the sequence, while a
// parallel step still runs: the step must live until its routine ends.
TEST_F(OnboardingSequenceTest, AParallelStepOutlivesADroppedHandleUntilItEnds) {
    const int start = frame();
    int tests = 0;
    auto parallel = std::make_shared<WaitWhileSequence>(
        [&tests, start, this] {
            ++tests;
            return frame() < start + 10;
        },
        true);
    std::weak_ptr<AbstractSequence> step = parallel;
    EXPECT_EQ(Queue({parallel})->state(), State::Done);
    parallel.reset();
    EXPECT_FALSE(step.expired());
    Frames(12);
    EXPECT_TRUE(step.expired());
    EXPECT_EQ(tests, 11);
}

TEST_F(OnboardingSequenceTest, FinishDuringADelayLetsItRunOutThenEndsTheRestInOnePass) {
    MemoryKey key;
    const int start = frame();
    auto handle = Queue({Step<DelaySequence>(1.0f), Step<WaitSequence>(0.0f), Mark("after"),
                         Step<SaveOnboardingCompletionSequence>(&key)});
    Frames(10);
    handle->Finish();
    handle->Finish(); // the second finds no active step
    RunUntilDone(handle);
    EXPECT_EQ(trace, (std::vector<std::string>{"after@" + std::to_string(start + 60)}));
    EXPECT_EQ(key.completions, 1);
    handle->Finish(); // done: nothing
    EXPECT_EQ(handle->state(), State::Done);
}

// A screen cuts its tutorial short when it loses focus, which an action of
// the tutorial itself may cause (it opens a view): the action runs once.
TEST_F(OnboardingSequenceTest, AFinishAskedFromInsideAnActionDoesNotRunItAgain) {
    int runs = 0;
    std::shared_ptr<Vellgate::UI::Core::OnboardingHandle> handle;
    handle = Queue({Step<WaitSequence>(0.1f), Step<RunActionSequence>([&] {
                        ++runs;
                        handle->Finish();
                    }),
                    Step<WaitSequence>(0.0f), Mark("after")});
    RunUntilDone(handle, 60);
    EXPECT_EQ(handle->state(), State::Done);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(OnboardingSequenceTest, FinishDuringATapWaitHidesTheLabelAtOnceAndStillRecordsTheKey) {
    MemoryKey key;
    auto handle = Queue({Step<WaitForBackgroundClickedSequence>(0.0f, true), Mark("after"),
                         Step<SaveOnboardingCompletionSequence>(&key)});
    Frames(150); // the label has faded in
    EXPECT_NEAR(TapAlpha(), 1.0f, 1e-5f);
    handle->Finish();
    EXPECT_EQ(TapAlpha(), 0.0f);
    Frames(2);
    EXPECT_EQ(handle->state(), State::Done);
    EXPECT_TRUE(key.completed());
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(OnboardingSequenceTest, TheTapLabelFadesInAfterTwoSecondsAndOutOnATap) {
    auto handle = Queue({Step<WaitForBackgroundClickedSequence>(0.0f, true)});
    EXPECT_EQ(TapAlpha(), 0.0f);
    Frames(119);
    EXPECT_EQ(TapAlpha(), 0.0f); // still within the 2 s
    Frames(8);
    EXPECT_NEAR(TapAlpha(), 1.0f, 1e-5f); // 0.1 s fade-in
    backgroundButton->Click();
    Frames(3);
    EXPECT_GT(TapAlpha(), 0.0f); // fading out over 0.1 s
    Frames(5);
    EXPECT_EQ(TapAlpha(), 0.0f);
    EXPECT_EQ(handle->state(), State::Done);

    // A tap within the first 2 s kills the pending fade-in.
    auto second = Queue({Step<WaitForBackgroundClickedSequence>(0.0f, true)});
    Frames(30);
    backgroundButton->Click();
    Frames(200);
    EXPECT_EQ(TapAlpha(), 0.0f);
    EXPECT_EQ(second->state(), State::Done);
}

TEST_F(OnboardingSequenceTest, AWaitTimesOutOnGameTimeAndStandsStillAtTimeScaleZero) {
    auto handle = Queue({Step<WaitSequence>(5.0f)});
    EXPECT_NEAR(RunUntilDone(handle), 300, 1);

    Engine::Time::setTimeScale(0.0f);
    auto frozen = Queue({Step<WaitSequence>(5.0f)});
    Frames(600);
    EXPECT_EQ(frozen->state(), State::Playing);
    Engine::Time::setTimeScale(1.0f);
    frozen->Finish(); // a plain wait is cut short
    Frames(2);
    EXPECT_EQ(frozen->state(), State::Done);
}

TEST_F(OnboardingSequenceTest, SequencesQueuedBehindAnotherStartInOrderEachInTheFrameTheOneBeforeEnds) {
    auto first = Queue({Mark("first"), Step<DelaySequence>(0.5f)});
    auto second = Queue({Mark("second"), Step<DelaySequence>(0.5f)});
    auto third = Queue({Mark("third")});
    EXPECT_EQ(second->state(), State::Queued);
    second->Finish(); // still queued: undone when it starts, so it plays in full
    std::vector<int> doneAt;
    Engine::Subscription a = first->onFinished().Subscribe([&] { doneAt.push_back(frame()); });
    Engine::Subscription b = second->onFinished().Subscribe([&] { doneAt.push_back(frame()); });
    RunUntilDone(third);
    ASSERT_EQ(trace.size(), 3u);
    ASSERT_EQ(doneAt.size(), 2u);
    const auto at = [this](int i) { return std::stoi(trace[i].substr(trace[i].find('@') + 1)); };
    EXPECT_EQ(trace[1].substr(0, 6), "second");
    EXPECT_EQ(at(1), doneAt[0]);
    EXPECT_EQ(at(2), doneAt[1]);
    EXPECT_GE(at(2) - at(1), 30); // the second played its delay in full
}

TEST_F(OnboardingSequenceTest, WaitsForAKeyAChangeAndATween) {
    MemoryKey key;
    auto cut = Queue({Step<WaitForOnboardingKey>(&key, 0.0f)});
    Frames(5);
    cut->Finish(); // a key wait cut short completes its key
    Frames(2);
    EXPECT_TRUE(key.completed());
    EXPECT_EQ(cut->state(), State::Done);

    // A change wait whose getter gives none at the start ends at once.
    auto none = Queue({Step<WaitForChangeSequence>([] { return static_cast<const void*>(nullptr); }, 0.0f)});
    EXPECT_EQ(none->state(), State::Done);
    int a = 0, b = 0;
    const void* watched = &a;
    auto change = Queue({Step<WaitForChangeSequence>([&] { return watched; }, 0.0f)});
    Frames(5);
    EXPECT_EQ(change->state(), State::Playing);
    watched = &b;
    Frames(2);
    EXPECT_EQ(change->state(), State::Done);

    // A tween is paused when the step is made and played backwards on its turn.
    float value = 0.0f;
    auto tween = tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f);
    tween->SetEase(Engine::Ease::Linear);
    auto played = Queue({Step<RunTweenSequence>(tween, false, true)});
    EXPECT_EQ(value, 0.0f);
    Frames(15);
    EXPECT_NEAR(value, 5.0f, 0.5f); // from its end back towards its start
    RunUntilDone(played);
    EXPECT_EQ(value, 0.0f);
}

TEST(DialogCharacterSelectorTest, TheFirstPairWhoseKeyIsCompletedElseTheDefault) {
    MemoryKey done, open, alsoDone;
    done.setCompleted(true);
    alsoDone.setCompleted(true);
    Vellgate::Crew::CharacterParameters first, second;
    Vellgate::Crew::CharacterParameters* a = &first;
    Vellgate::Crew::CharacterParameters* b = &second;
    DialogCharacterSelector selector;
    selector.defaultPair = {nullptr, nullptr};
    EXPECT_EQ(selector.GetPair().left, nullptr); // no entries: the default
    selector._prioritizedPairs = {{&open, {b, b}}, {&done, {a, b}}, {&alsoDone, {b, a}}};
    EXPECT_EQ(selector.GetPair().left, a);
    EXPECT_EQ(selector.GetPair().right, b);
}

} // namespace
