// The runner's animation driving the model's animator: the intro's and
// idle variations' triggers and slot, the intro clip's end event as the
// end of the intro (once, and never while the game is paused), and the
// designer's intro length when the model has no animator.

#include "rendering/CharacterAnimation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/CharacterAnimationEventReceiver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::AnimatorController;
using Vellgate::Rendering::CharacterAnimation;
using Mode = AnimatorController::Condition::Mode;
using Type = AnimatorController::ParameterType;

std::shared_ptr<const AnimatorController::Clip> Clip(std::string name, float length,
                                                     std::vector<AnimatorController::Event> events = {}) {
    return std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{std::move(name), length, false, events});
}

// Idle -> Intro on "StartSequenceStartRun" (a 1 s clip whose end calls
// "IntroSequenceAnimationEnded"), Idle -> Variation on
// "StartSequenceRandomIdleVariation" (the slot "start_sequence_hide_ball").
std::shared_ptr<AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "RunnerAnimator";
    c->parameters = {{"StartSequenceStartRun", Type::Trigger},
                     {"StartSequenceRandomIdleVariation", Type::Trigger},
                     {"SkipIntroSequence", Type::Trigger}};
    // The run clip's event sits at 1.0 s, equal to the clip's length, so it is reached as the clip
    // finishes.
    c->clips = {Clip("idle", 1.0f),
                Clip("start_sequence_run", 1.0f, {{1.0f, "IntroSequenceAnimationEnded", 0.0f, 0, ""}}),
                Clip("start_sequence_hide_ball", 2.0f)};
    // Intro and Variation have no transitions out, so once entered they hold and a test can still
    // read the state's name many frames later.
    c->states = {
        {"Idle",
         "idle",
         1.0f,
         {{"Intro", {{Mode::If, "StartSequenceStartRun"}}},
          {"Variation", {{Mode::If, "StartSequenceRandomIdleVariation"}}}}},
        {"Intro", "start_sequence_run", 1.0f, {}},
        {"Variation", "start_sequence_hide_ball", 1.0f, {}},
    };
    return c;
}

class CharacterAnimationTest : public ::testing::Test {
protected:
    // The animation system is given a pointer to the runtime's loop, so the runtime must exist
    // first.
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        animation = Engine::SceneObject::Create("Runner")->AddComponent<CharacterAnimation>();
        // The model is made under the runner, as the runner makes it.
        model = Engine::SceneObject::Create("Model", animation->transform());
        ended = animation->OnCharacterIntroSequenceAnimationEnded().Subscribe([this] { ++endings; });
    }
    void TearDown() override {
        // The time scale is global, and a test that stops at a failed assertion while paused would
        // otherwise leave it at 0 for later code.
        Engine::Time::setTimeScale(1.0f);
        // The system goes before the runtime because it was built on that runtime's loop.
        system.reset();
        runtime.reset();
    }
    // The animator has to be on the model before Init, which is handed just the model and finds
    // the animator there. A test that skips this helper and calls Init itself gets the path
    // without an animator.
    Engine::Animator* WithAnimator() {
        auto* animator = model->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(RunnerController());
        model->AddComponent<Vellgate::Rendering::CharacterAnimationEventReceiver>();
        animation->Init(nullptr, model, nullptr);
        return animator;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    CharacterAnimation* animation = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::Subscription ended;
    int endings = 0;
};

TEST_F(CharacterAnimationTest, TheIntroClipsEndEventEndsTheIntroOnceAndAPausedGameHoldsIt) {
    Engine::Animator* animator = WithAnimator();
    ASSERT_EQ(animation->animator(), animator);
    animation->StartIntroSequence();
    // A frame is about 1/60 s, so 30 frames bring the 1 s clip to about its middle, with the end
    // event still ahead.
    runtime->RunFrames(30);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Intro");
    Engine::Time::setTimeScale(0.0f);
    // These 120 frames would be about 2 s of play, far more than the half second left, so an end
    // event that ignored the pause would show up here.
    runtime->RunFrames(120);
    EXPECT_EQ(endings, 0) << "paused: the clip stands still";
    Engine::Time::setTimeScale(1.0f);
    // Paused frames add nothing: 30 + 40 = 70 running frames are about 1.17 s, just past the event
    // at 1 s.
    runtime->RunFrames(40);
    EXPECT_EQ(endings, 1);
    // Two more clip lengths, enough for a looping clip to raise the event again.
    runtime->RunFrames(120);
    EXPECT_EQ(endings, 1) << "the clip does not loop";
}

TEST_F(CharacterAnimationTest, AnIdleVariationPutsItsClipInTheSlotAndFiresItsTrigger) {
    Engine::Animator* animator = WithAnimator();
    auto variation = Clip("security_look", 0.5f);
    animation->_introSequenceIdleVariationClips = {Clip("first", 0.5f), variation};
    // The index counts from 0, so 1 picks "security_look" and not "first".
    animation->PlayIdleVariation(1);
    runtime->RunFrames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Variation");
    ASSERT_NE(animator->overrideController(), nullptr);
    // The slot is looked up by the name of the clip it replaces, and the pointers are compared, so
    // it must hold the very clip from the list and not an equal one.
    EXPECT_EQ(animator->overrideController()->ClipFor("start_sequence_hide_ball"), variation.get());
    // An index beyond the list keeps the slot and still fires.
    animation->PlayIdleVariation(5);
    EXPECT_EQ(animator->overrideController()->ClipFor("start_sequence_hide_ball"), variation.get());
}

TEST_F(CharacterAnimationTest, WithoutAnAnimatorTheIntroEndsAfterTheDesignersLength) {
    animation->introSequenceLength = 0.5f;
    // The model has no Animator here, so Init leaves animator() null and the end of the intro has
    // to come from introSequenceLength.
    animation->Init(nullptr, model, nullptr);
    EXPECT_EQ(animation->animator(), nullptr);
    animation->StartIntroSequence();
    // The two runs bracket the 0.5 s length: 29 frames are about 0.48 s, and 31 are about 0.52 s.
    runtime->RunFrames(29);
    EXPECT_EQ(endings, 0);
    runtime->RunFrames(2);
    EXPECT_EQ(endings, 1);
    animation->StartIntroSequence();
    animation->SkipIntroSequence();
    // About 1 s, twice the intro's length, so a timer left running by the skip would have raised a
    // second ending by now.
    runtime->RunFrames(60);
    EXPECT_EQ(endings, 1) << "a skipped intro raises nothing";
}

} // namespace
