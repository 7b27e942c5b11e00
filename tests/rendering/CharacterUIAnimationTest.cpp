// A character model in the menus: free idles after their random pause and
// only while allowed, the big celebration that plays once and the unlock
// celebration that restarts it, the wake messages, and the speed easing
// that the game time scale drives.

#include "rendering/CharacterUIAnimation.h"

#include "core/app/RoutineUtil.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatorController;
using Vellgate::Rendering::CharacterUIAnimation;
using Mode = AnimatorController::Condition::Mode;
using Type = AnimatorController::ParameterType;

// Two seconds by default, so the small celebration is still playing when its test looks at it
// after 30 frames, or half a second.
std::shared_ptr<const AnimatorController::Clip> Clip(std::string name, float length = 2.0f) {
    return std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{std::move(name), length, false, {}});
}

// SteadyIdle -> FreeIdle, BigCelebration, SmallCelebration on their
// triggers; each celebration or free idle returns to SteadyIdle at its end.
std::shared_ptr<AnimatorController> UIController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "CharacterUIAnimator";
    c->parameters = {{"steadyIdle", Type::Trigger},          {"buttonIdle", Type::Trigger},
                     {"defeatedIdle", Type::Trigger},        {"freeIdle", Type::Trigger},
                     {"celebrateBig", Type::Trigger},        {"celebrateSmall", Type::Trigger},
                     {"buttonIdleCycleOffset", Type::Float}, {"celebratePodium", Type::Trigger}};
    c->clips = {Clip("idle_breath"), Clip("idle_01"), Clip("bigcelebration"), Clip("smallcelebration"),
                Clip("podiumcelebration")};
    // With no condition to meet, the way back depends on the clip's end alone. A celebration
    // trigger set during a celebration is therefore not used up at once, and a test can still read
    // it.
    const std::vector<AnimatorController::Transition> back = {{"SteadyIdle", {}, true, 1.0f}};
    // The three triggers lead out of SteadyIdle only, so the tests count on the animator resting
    // there. ButtonIdle, DefeatedIdle and PodiumCelebration have no way in from it and are there
    // to be found by name.
    c->states = {{"SteadyIdle",
                  "idle_breath",
                  1.0f,
                  {{"FreeIdle", {{Mode::If, "freeIdle"}}},
                   {"BigCelebration", {{Mode::If, "celebrateBig"}}},
                   {"SmallCelebration", {{Mode::If, "celebrateSmall"}}}}},
                 {"FreeIdle", "idle_01", 1.0f, back},
                 {"BigCelebration", "bigcelebration", 1.0f, back},
                 {"SmallCelebration", "smallcelebration", 1.0f, back},
                 {"ButtonIdle", "idle_breath", 1.0f, {}},
                 {"DefeatedIdle", "idle_breath", 1.0f, {}},
                 {"PodiumCelebration", "podiumcelebration", 1.0f, back}};
    return c;
}

class CharacterUIAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Console::setEcho(false);
        runtime = std::make_unique<Engine::Runtime>();
        // The animation system works on the runtime's loop and moves the animators on with each
        // frame. It has to be made after the runtime and released before it, which TearDown()
        // does.
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        logs = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    }
    void TearDown() override {
        // The source of the time scale belongs to the type and not to one model. The easing test's
        // source refers to a local variable, so it must not stay on into the next test.
        CharacterUIAnimation::ResetTypeForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        system.reset();
        runtime.reset();
        Engine::Console::Reset();
    }
    // The model with its animator; the component wakes when it is added.
    CharacterUIAnimation* Model(bool withAnimator = true, bool withController = true) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Hero");
        // The object is switched off while its parts are added, since the component checks its
        // animator and controller on waking. Switched on earlier, it would report an animator that
        // was about to be set.
        o->SetActive(false);
        auto* ui = o->AddComponent<CharacterUIAnimation>();
        if (withAnimator) {
            animator = o->AddComponent<Engine::Animator>();
            if (withController) animator->setRuntimeAnimatorController(UIController());
            ui->_characterUIAnimator = animator;
        }
        // With one clip in each list, the random choice has a single outcome, and the tests can
        // expect "wave" and "jump" by name.
        ui->_freeIdleAnimations = {Clip("wave")};
        ui->_bigCelebrationAnimations = {Clip("jump")};
        o->SetActive(true);
        return ui;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    Engine::Animator* animator = nullptr;
    Engine::Subscription logs;
    std::vector<std::string> messages;
};

TEST_F(CharacterUIAnimationTest, TheFirstFreeIdleWaitsItsRandomPauseAndOnlyWhileAllowed) {
    CharacterUIAnimation* ui = Model();
    // The pause is already drawn when the model wakes. It is random, so the test checks its range
    // here and measures against the drawn value below.
    const float threshold = ui->nextFreeIdleThresholdTime();
    EXPECT_GE(threshold, 5.0f);
    EXPECT_LE(threshold, 20.0f);
    // 25 seconds, longer than the longest pause of 20, so only the missing permission can be
    // holding the idle back.
    runtime->RunFrames(25 * 60);
    EXPECT_NE(animator->GetCurrentAnimatorStateInfo(0).name, "FreeIdle");

    ui->setAllowFreeIdles(true);
    int frames = 0;
    // The time spent without permission does not count, so the full pause is still ahead. The
    // limit of 30 seconds keeps a broken idle from looping for ever.
    while (animator->GetCurrentAnimatorStateInfo(0).name != "FreeIdle" && frames < 30 * 60) {
        runtime->RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "FreeIdle");
    // Allows three frames too early and six too late, for rounding and for the step into the new
    // state.
    EXPECT_GE(frames / 60.0f, threshold - 0.05f);
    EXPECT_LE(frames / 60.0f, threshold + 0.1f);
    EXPECT_EQ(ui->animatorOverride()->ClipFor("idle_01")->name, "wave");
}

TEST_F(CharacterUIAnimationTest, TheBigCelebrationPlaysOnceAndTheUnlockCelebrationRestartsIt) {
    CharacterUIAnimation* ui = Model();
    ui->PlayBigCelebrationAnimation();
    runtime->RunFrames(1);
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "BigCelebration");
    // The first trigger was used up by the move into BigCelebration. Asking again while it plays
    // sets nothing, whereas the unlock celebration sets the trigger regardless.
    ui->PlayBigCelebrationAnimation();
    EXPECT_FALSE(animator->GetTrigger("celebrateBig"));
    ui->PlayUnlockCelebrateAnimation();
    EXPECT_TRUE(animator->GetTrigger("celebrateBig"));
    EXPECT_EQ(ui->animatorOverride()->ClipFor("bigcelebration")->name, "jump");
}

TEST_F(CharacterUIAnimationTest, ASmallCelebrationRestartsWithACrossFadeOnlyWhenAsked) {
    CharacterUIAnimation* ui = Model();
    ui->PlaySmallCelebrationAnimation(false);
    runtime->RunFrames(30);
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "SmallCelebration");
    // The clip is about a quarter through by now, so a normalized time of 0 proves a restart. With
    // true the model fades straight into the state and sets no trigger; with false it only sets
    // the trigger.
    ui->PlaySmallCelebrationAnimation(true);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->GetTrigger("celebrateSmall"));
    ui->PlaySmallCelebrationAnimation(false);
    EXPECT_TRUE(animator->GetTrigger("celebrateSmall"));
}

TEST_F(CharacterUIAnimationTest, AModelWithoutAnimatorOrControllerSaysSoAndStaysStill) {
    CharacterUIAnimation* bare = Model(false);
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(
                              "Hero does not have an Animator Component referenced\nPlease reference the "
                              "CharacterUIAnimator controller in this component")));
    // The message from waking is already in the list, so the test counts from here: three calls on
    // a model without an animator add one message between them.
    const std::size_t before = messages.size();
    bare->PlayBigCelebrationAnimation();
    bare->PlayFreeIdleAnimation();
    bare->SetSpeed(2.0f);
    EXPECT_EQ(messages.size(), before + 1); // once, then quiet

    Model(true, false);
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(
                              "CharacterUIAnimator of Hero does not have an AnimatorController assigned to its "
                              "Animator Component\nPlease reference the CharacterUIAnimator controller in this "
                              "component")));
}

TEST_F(CharacterUIAnimationTest, TheSpeedEasingFollowsTheGameTimeScaleAndLandsOnItsTarget) {
    float timeScale = 0.0f;
    // The lambda refers to the local variable, so changing timeScale later changes the speed of an
    // easing that is already running.
    CharacterUIAnimation::InitializeType([&] { return timeScale; });
    CharacterUIAnimation* ui = Model();
    ui->EaseInOutAnimatorSpeed(0.0f, 1.0f, 1.0f, Vellgate::Core::Util::Easings::Functions::Linear);
    runtime->RunFrames(120);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f); // frozen
    timeScale = 2.0f;
    // Twenty frames are a third of a second, doubled by the time scale to 40/60 of the easing.
    // Twenty more make 80/60, past the end, and the speed has to stop at 1.
    runtime->RunFrames(20);
    EXPECT_NEAR(animator->speed(), 40.0f / 60.0f, 1e-3f);
    runtime->RunFrames(20);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f); // half the duration, and not past the target

    // A duration of zero has nothing to ease over: the target is set within the call, without a
    // frame.
    ui->EaseInOutAnimatorSpeed(1.0f, 0.25f, 0.0f, Vellgate::Core::Util::Easings::Functions::Linear);
    EXPECT_FLOAT_EQ(animator->speed(), 0.25f);
}

} // namespace
