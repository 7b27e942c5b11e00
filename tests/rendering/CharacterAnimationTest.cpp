// The runner's animation as the runner, the level and the powerups drive
// it: playback speed, the run-speed blend, the delayed ungrounding, punch
// sides, the clip and trigger of every collision kind, drone rides, the
// look-back at the guard, the designer-data checks and the death clip's
// listeners.

#include "rendering/CharacterAnimation.h"

#include "PresentedRunner.h"
#include "core/logging/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/IPresentedTrack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatorController;
using Vellgate::Rendering::CharacterAnimation;
using CollisionType = Vellgate::Run::Character::CollisionType;
using Direction = Vellgate::Level::Paths::RelativeDirection;
using Type = AnimatorController::ParameterType;
using PowerupState = CharacterAnimation::PowerupState;

using Runner = RenderingTest::PresentedRunner;

// Plays the track with two events that a test can publish and a guard flag that is read again at
// each call. A test can therefore call off the chase between two dangers without a second Init, as
// the look-back test does.
class Track final : public Vellgate::Rendering::IPresentedTrack {
public:
    Engine::EventView<Direction> onLaneChangeStarted() override { return started.view(); }
    Engine::EventView<Vellgate::Run::Character::Lane> onLaneChangeEnded() override { return ended.view(); }
    bool hasChasingGuard() const override { return guard; }
    bool guard = true;
    Engine::Event<Direction> started;
    Engine::Event<Vellgate::Run::Character::Lane> ended;
};

// The name is how the tests recognise a clip, since they compare names and not pointers. The
// length matters only where a wait is timed, so one second does for the rest.
std::shared_ptr<const AnimatorController::Clip> Clip(std::string name, float length = 1.0f) {
    return std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{std::move(name), length, false, {}});
}

// The order is part of the set-up: RunnerController() marks entry 2, isGrounded, as true by
// default, and the designer-data test erases entry 12, lookBackwards. Add new names at the end, or
// correct both indices.
const char* const RunnerParameters[] = {"movementSpeed",
                                        "verticalSpeed",
                                        "isGrounded",
                                        "sideStepRight",
                                        "sideStepLeft",
                                        "jump",
                                        "roll",
                                        "die",
                                        "dieFall",
                                        "reviveStarted",
                                        "rewind",
                                        "stumble",
                                        "lookBackwards",
                                        "pickUpPlayer",
                                        "magnet",
                                        "PowerGlove",
                                        "PowerGlovePunchLeft",
                                        "PowerGlovePunchRight",
                                        "droneOn",
                                        "droneEnding",
                                        "droneEnd",
                                        "StartSequenceRandomIdleVariation",
                                        "StartSequenceStartRun",
                                        "SkipIntroSequence"};

// Builds a new controller on each call, so the designer-data test can cut pieces out of its own
// copy without changing what another test gets.
std::shared_ptr<AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "RunnerAnimator";
    // The type follows from the exact name: two floats, three bools, and a trigger for the other
    // nineteen. The whole name is compared, so PowerGlove is a bool while PowerGlovePunchLeft and
    // PowerGlovePunchRight are triggers. A new float or bool must be added to this choice, or it
    // silently becomes a trigger.
    for (const char* p : RunnerParameters)
        c->parameters.push_back(
            {p, std::string(p) == "movementSpeed" || std::string(p) == "verticalSpeed" ? Type::Float
                : std::string(p) == "isGrounded" || std::string(p) == "magnet" || std::string(p) == "PowerGlove"
                    ? Type::Bool
                    : Type::Trigger});
    // The runner starts on the ground without any event having said so, and
    // ResetParametersToDefaults() brings it back there.
    c->parameters[2].defaultBool = true;
    // Each slot's own clip carries the slot's name, so Slot("roll") giving "roll" means that
    // nothing has replaced it. The run slot has to stay first, because the designer-data test
    // removes it with begin().
    for (const char* slot :
         {"run", "sidestep_left", "sidestep_right", "roll", "offset", "lift", "fall", "land", "stumble_straight",
          "death_frontal_NOmoving_obstacle", "fall_death", "catch_player_back_left", "start_sequence_hide_ball"})
        c->clips.push_back(Clip(slot));
    // No state has a transition, so nothing here uses up a trigger: once set it can be read until
    // a test resets it. The stumble state stays last because the designer-data test takes it away
    // with pop_back().
    c->states = {{"run", "run", 1.0f, {}},
                 {"droneOn", "run", 1.0f, {}},
                 {"droneEnding", "run", 1.0f, {}},
                 {"stumble", "stumble_straight", 1.0f, {}}};
    return c;
}

// Keeps the animation component on one object and the animator on another, as Init() is what
// brings them together. SetUp() leaves Init() to the tests, so that a test can first swap the
// controller or hand over a different model.
class CharacterAnimationTest : public ::testing::Test {
protected:
    // Gives every stumble and death clip a name of its own, so that a wrong choice shows up as a
    // wrong name in Slot(). The lists of roll and idle clips are left unset, which the last test
    // of this fixture relies on.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Console::setEcho(false);
        runtime = std::make_unique<Engine::Runtime>();
        animation = Engine::SceneObject::Create("Runner")->AddComponent<CharacterAnimation>();
        animation->_stumbleDefault = Clip("stumbleDefault");
        animation->_stumbleLeft = Clip("stumbleLeft");
        animation->_stumbleRight = Clip("stumbleRight");
        animation->_grazingLeft = Clip("grazingLeft");
        animation->_grazingRight = Clip("grazingRight");
        animation->_stumbleLow = Clip("stumbleLow");
        animation->_stumbleHigh = Clip("stumbleHigh");
        // Twice as long as the other clips: the listener test steps 1.9 s and then 0.2 s to land
        // on either side of these 2 s.
        animation->_deathDefault = Clip("deathDefault", 2.0f);
        animation->_deathStraight = Clip("deathStraight");
        animation->_deathLeft = Clip("deathLeft");
        animation->_deathRight = Clip("deathRight");
        animation->_deathLow = Clip("deathLow");
        animation->_deathHigh = Clip("deathHigh");
        animation->_deathFall = Clip("deathFall");
        animation->_deathMoving = Clip("deathMoving");
        animation->_defaultRun = Clip("defaultRun");
        animation->_droneRideRun = Clip("droneRideRun");
        model = Engine::SceneObject::Create("Model");
        animator = model->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(RunnerController());
        // Subscribing comes last, so messages holds nothing from the set-up itself, and the
        // designer-data test can demand an exact count after Init().
        logs = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    }
    // The time scale and the console are shared by the whole process and would carry over into the
    // next test. The console is reset after the runtime is gone, so that whatever the runtime logs
    // on its way out is cleared as well.
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        runtime.reset();
        Engine::Console::Reset();
    }
    // Hands over the addresses of the fixture's own runner and track, so events published on them
    // later reach the animation. It may be called again on the same component: the punch test and
    // the collision table both do so.
    void Init() { animation->Init(&runner, model, &track); }
    // Names the clip that a slot plays now: the replacement if there is one, otherwise the slot's
    // own. It reads the override controller, so call it after Init().
    std::string Slot(const char* slot) const { return animation->animatorOverride()->ClipFor(slot)->name; }

    std::unique_ptr<Engine::Runtime> runtime;
    Runner runner;
    Track track;
    CharacterAnimation* animation = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Subscription logs;
    std::vector<std::string> messages;
};

TEST_F(CharacterAnimationTest, PlaybackSpeedEasesOutOfTheTimeScaleAndNeverExceedsOne) {
    Init();
    // The rows fit 1 - (1 - t)^2 with t held between 0 and 1: a time scale of 0.5 gives 1 - 0.25 =
    // 0.75. Without the limits, both 3 and -1 would come out as -3.
    const std::pair<float, float> rows[] = {{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
    for (auto [timeScale, expected] : rows) {
        animation->SetSpeed(timeScale);
        EXPECT_FLOAT_EQ(animator->speed(), expected) << timeScale;
    }
}

TEST_F(CharacterAnimationTest, TheRunSpeedBlendsBetweenItsBoundsByTheGameSpeed) {
    Init();
    // The blend runs from 0.9375 at speed 10 to 1.22 at speed 20. Halfway, at 15, it is 0.9375 +
    // 0.5 * 0.2825 = 1.07875. Speeds 5 and 30 lie outside and take the nearer bound.
    const std::pair<float, float> rows[] = {
        {5.0f, 0.9375f}, {10.0f, 0.9375f}, {15.0f, 1.07875f}, {20.0f, 1.22f}, {30.0f, 1.22f}};
    for (auto [moveSpeed, expected] : rows) {
        runner.moveSpeed.Publish(moveSpeed);
        EXPECT_FLOAT_EQ(animator->GetFloat("movementSpeed"), expected) << moveSpeed;
    }
}

TEST_F(CharacterAnimationTest, AHopShorterThanTheFallFramesKeepsTheRunnerGrounded) {
    Init();
    runner.groundedChanged.Publish(false);
    // Leaving the ground does not clear isGrounded at once. It survives four frames and falls on
    // the fifth, so a short hop never shows the fall.
    runtime->RunFrames(4);
    EXPECT_TRUE(animator->GetBool("isGrounded"));
    // Touching the ground must cancel the running count. If the second hop went on from the first,
    // its four frames would make eight and the check after them would fail.
    runner.groundedChanged.Publish(true);
    runner.groundedChanged.Publish(false);
    runtime->RunFrames(4);
    EXPECT_TRUE(animator->GetBool("isGrounded"));
    runtime->RunFrames(1);
    EXPECT_FALSE(animator->GetBool("isGrounded"));
    // Landing has no such delay: the flag is true again before another frame has run.
    runner.groundedChanged.Publish(true);
    EXPECT_TRUE(animator->GetBool("isGrounded"));
}

TEST_F(CharacterAnimationTest, PunchesStartRightAndAlternateAcrossModels) {
    Init();
    animation->OnDemolishedSingleObstacle();
    EXPECT_TRUE(animator->GetTrigger("PowerGlovePunchRight"));
    EXPECT_FALSE(animator->GetTrigger("PowerGlovePunchLeft"));
    // Nothing in this controller uses up the trigger, and the second Init() gets the same
    // animator. Left set, it would still be there for the last check on the right punch.
    animator->ResetTrigger("PowerGlovePunchRight");
    Init(); // a new model keeps the side
    animation->OnDemolishedSingleObstacle();
    EXPECT_TRUE(animator->GetTrigger("PowerGlovePunchLeft"));
    EXPECT_FALSE(animator->GetTrigger("PowerGlovePunchRight"));
    EXPECT_EQ(animation->lastPowerGlovePunchSide(), CharacterAnimation::Side::Left);
}

TEST_F(CharacterAnimationTest, EveryCollisionKindHasItsStumbleAndDeathClipAndTrigger) {
    // The kind is kept as a plain int so that a failing row can print its number, and is cast to
    // CollisionType only for the calls.
    struct Row {
        int type;
        const char* stumble;
        const char* death;
        const char* slot;
        const char* trigger;
    };
    // Kinds 6 to 9 tell a graze from a full stumble while running on, but share one death for each
    // side. Kinds 10 to 12 die through the fall slot and its trigger, and 12 puts the default
    // death clip there. The low clips serve both 1 and 5.
    const Row rows[] = {
        {0, "stumbleDefault", "deathDefault", "death_frontal_NOmoving_obstacle", "die"},
        {1, "stumbleLow", "deathLow", "death_frontal_NOmoving_obstacle", "die"},
        {2, "stumbleHigh", "deathHigh", "death_frontal_NOmoving_obstacle", "die"},
        {3, "stumbleDefault", "deathStraight", "death_frontal_NOmoving_obstacle", "die"},
        {4, "stumbleDefault", "deathMoving", "death_frontal_NOmoving_obstacle", "die"},
        {5, "stumbleLow", "deathLow", "death_frontal_NOmoving_obstacle", "die"},
        {6, "grazingLeft", "deathLeft", "death_frontal_NOmoving_obstacle", "die"},
        {7, "grazingRight", "deathRight", "death_frontal_NOmoving_obstacle", "die"},
        {8, "stumbleLeft", "deathLeft", "death_frontal_NOmoving_obstacle", "die"},
        {9, "stumbleRight", "deathRight", "death_frontal_NOmoving_obstacle", "die"},
        {10, "stumbleDefault", "deathFall", "fall_death", "dieFall"},
        {11, "stumbleDefault", "deathFall", "fall_death", "dieFall"},
        {12, "stumbleDefault", "deathDefault", "fall_death", "dieFall"},
    };
    Engine::Transform* throwTarget = Engine::SceneObject::Create("ThrowTarget")->transform();
    for (const Row& row : rows) {
        Init();
        // The trigger of the previous row is still set. Without this, row 10 would find die left
        // over from row 9 and fail the check that only one of the two death triggers is set.
        animator->ResetParametersToDefaults();
        runner.throwTarget = throwTarget;
        runner.thrownTo = nullptr;
        // One row can test both calls in turn, because the stumble and the death write to
        // different slots and neither replaces the other's clip.
        animation->Stumble(static_cast<CollisionType>(row.type));
        EXPECT_EQ(Slot("stumble_straight"), row.stumble) << row.type;
        EXPECT_TRUE(animator->GetTrigger("stumble")) << row.type;
        animation->Die(static_cast<CollisionType>(row.type));
        EXPECT_EQ(Slot(row.slot), row.death) << row.type;
        EXPECT_TRUE(animator->GetTrigger(row.trigger)) << row.type;
        EXPECT_FALSE(animator->GetTrigger(std::string(row.trigger) == "die" ? "dieFall" : "die")) << row.type;
        // Only a moving obstacle throws the model to the camera.
        EXPECT_EQ(runner.thrownTo, row.type == 4 ? throwTarget : nullptr) << row.type;
    }
    // Checked once after the loop, since row 4 is the only one that expects a throw and the value
    // stays in the runner.
    EXPECT_FLOAT_EQ(runner.throwSeconds, 0.25f);
}

TEST_F(CharacterAnimationTest, APausedDroneRidePlaysItsEndAndAResumedOneItsStart) {
    Init();
    int started = 0, ended = 0;
    auto s = animation->OnDroneRideStarted().Subscribe([&] { ++started; });
    auto e = animation->OnDroneRideEnded().Subscribe([&] { ++ended; });
    animation->OnDroneRideStateChanged(PowerupState::Active);
    EXPECT_TRUE(runner.droneShown);
    EXPECT_TRUE(animator->GetTrigger("droneOn"));
    EXPECT_EQ(Slot("run"), "droneRideRun");
    // A pause counts as the end of the ride: it sets droneEnd, gives the run slot back to the
    // normal run and raises the ended event. That is why two starts face a single end below.
    animation->OnDroneRideStateChanged(PowerupState::Paused);
    EXPECT_TRUE(animator->GetTrigger("droneEnd"));
    EXPECT_EQ(Slot("run"), "defaultRun");
    // The trigger from the first start is still set, and the check after the resume would pass on
    // it without this reset.
    animator->ResetTrigger("droneOn");
    animation->OnDroneRideStateChanged(PowerupState::Active);
    EXPECT_TRUE(animator->GetTrigger("droneOn"));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(CharacterAnimationTest, TheRunnerLooksBackAtAChasingGuardOnlyWhileInDanger) {
    Init();
    runner.danger.Publish(true);
    // At 60 frames a second, 55 frames are about 0.92 s, and the ten that follow bring it to about
    // 1.08 s, just past the second.
    runtime->RunFrames(55); // under the guard's one-second catch-up
    EXPECT_FALSE(animator->GetTrigger("lookBackwards"));
    runtime->RunFrames(10);
    EXPECT_TRUE(animator->GetTrigger("lookBackwards"));
    // The end of the danger stops the look back at once, without a frame. The trigger stays set in
    // the animator and is reset by hand before the second half.
    runner.danger.Publish(false);
    EXPECT_FALSE(animation->lookingBack());

    track.guard = false;
    animator->ResetTrigger("lookBackwards");
    runner.danger.Publish(true);
    // More than six seconds, well past the moment at which the first half looked back, so the
    // missing guard is the only reason left for staying quiet.
    runtime->RunFrames(400);
    EXPECT_FALSE(animator->GetTrigger("lookBackwards"));
}

TEST_F(CharacterAnimationTest, MissingDesignerDataIsLoggedWordForWordAtInit) {
    auto controller = RunnerController();
    // One piece goes from each of the three lists that are checked, each found by its position.
    // All of it happens before the controller is handed over and Init() runs the checks.
    controller->states.pop_back();                                     // "stumble"
    controller->clips.erase(controller->clips.begin());                // "run"
    controller->parameters.erase(controller->parameters.begin() + 12); // "lookBackwards"
    animator->setRuntimeAnimatorController(controller);
    Init();
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(
                              "Animation verification could not find a state named stumble, in the character "
                              "animator. Did the animators state name change?")));
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(
                              "Animation verification could not find a default animation clip named run, in the "
                              "character animator. Did the animators animation name change?")));
    // This message names the parameter by its hash, so the test works out the number with the same
    // function.
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr(
                              "Animation verification could not find a parameter with hash " +
                              std::to_string(AnimatorController::StringToHash("lookBackwards")) +
                              ", in the referenced animator. Did the animators parameter name change?")));
    // Each gap is reported once and causes no further message, even though states that play the
    // run clip are still there.
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(CharacterAnimationTest, AModelWithoutAnimatorOrChildIsLoggedAndStaysStill) {
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    // The first Init() stops at a model with no child at all. The second finds a child, but one
    // without an animator, and so reaches the other message. Both return normally and leave
    // animator() null.
    animation->Init(&runner, bare, &track);
    EXPECT_THAT(messages,
                ::testing::Contains(::testing::HasSubstr("characterModel has no child to add Animator Component to")));
    Engine::SceneObject::Create("Child")->transform()->SetParent(bare->transform());
    animation->Init(&runner, bare, &track);
    EXPECT_THAT(messages, ::testing::Contains(
                              ::testing::HasSubstr("CharacterAnimationController of Runner has no Animator assigned")));
    EXPECT_EQ(animation->animator(), nullptr);
}

TEST_F(CharacterAnimationTest, OnlyTheDeathsListenersHearItsEndAndADestroyedOneIsSkipped) {
    Init();
    animation->Die(CollisionType{0}); // nobody listens: nothing to time
    EXPECT_FALSE(animation->deathAnimationPlaying());

    // The owner goes during the wait: a listener that reached into it then
    // would touch a destroyed object.
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    int ownerCalls = 0;
    animation->AddDeathAnimationCompletedListener(owner, [&] { ++ownerCalls; });
    int removedCalls = 0;
    // A listener without an owner depends on no object's life. The returned number is what takes
    // it off the list again.
    const int removed = animation->AddDeathAnimationCompletedListener(nullptr, [&] { ++removedCalls; });
    animation->Die(CollisionType{0}); // the default death clip lasts 2 s
    // The removal comes after Die() and so is too late for this death: the listener is still
    // called once at the end of the clip. The owned listener, by contrast, is dropped because its
    // owner no longer exists.
    animation->RemoveDeathAnimationCompletedListener(removed);
    Engine::SceneObject::Destroy(owner);
    // One frame lets the destruction take effect before the clip's time is up.
    runtime->RunFrames(1);
    animation->AdvanceGameTime(1.9f);
    EXPECT_EQ(removedCalls, 0);
    animation->AdvanceGameTime(0.2f);
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(ownerCalls, 0);
    // The wait is over after one call, and more time must not call the listener again.
    animation->AdvanceGameTime(5.0f);
    EXPECT_EQ(removedCalls, 1);
}

TEST_F(CharacterAnimationTest, AnEmptyClipListLogsOnceAndKeepsTheSlot) {
    Init();
    runner.roll.Publish(true); // a roll with no roll clips
    // The second roll shows that the complaint about the empty list is not repeated. The roll
    // itself still goes ahead: its trigger is set and the slot plays its own clip.
    runner.roll.Publish(true);
    EXPECT_EQ(Slot("roll"), "roll");
    EXPECT_TRUE(animator->GetTrigger("roll"));
    // Counts the messages, because a plain search for one would also pass if it had been logged
    // twice.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("_randomRollingClips") != std::string::npos; }),
              1);
    // No idle clips were given, so index 3 points past the end of an empty list. The call must
    // leave the slot as it was.
    animation->PlayIdleVariation(3);
    EXPECT_EQ(Slot("start_sequence_hide_ball"), "start_sequence_hide_ball");
}

} // namespace
