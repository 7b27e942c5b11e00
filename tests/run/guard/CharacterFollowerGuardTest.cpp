/*
 * Drives the chasing guard with a fake runner and level, while the recorder, animator and physics
 * world are real. Tests publish the runner's and level's events by hand and move the runner in
 * steps of 0.1; the recorder samples each step, and the guard replays path and actions once the
 * runner is 5 further on. The order within a step matters: place the runner, sample it, then run a
 * frame in which the guard reacts. Results are read from the triggers left on the animator, the
 * chosen catch, and the guard's offset, parent and visibility.
 */
#include "run/guard/CharacterFollowerGuard.h"

#include "../FakeLevel.h"
#include "../FakeServices.h"
#include "core/logging/Log.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/guard/CharacterRecorder.h"
#include "run/guard/GuardAnimationEventReceiver.h"
#include "run/level/GameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Guard = Vellgate::Run::Guard::CharacterFollowerGuard;
using Catch = Guard::CatchSequenceType;
using CollisionType = RunTest::FakeRunner::CollisionType;
using Engine::AnimatorController;

// The layer on which the guard looks for obstacles to roll under; the boxes and the floor are on
// layer 0 otherwise.
constexpr int PathCollidersLayer = 6;

// A controller with the clip and parameter names the guard works with. The clips also serve as
// keys of the override controller: a catch or celebration keeps the name, such as idle_02, and
// puts another clip behind it.
std::shared_ptr<AnimatorController> GuardController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "GuardAnimator";
    for (const char* trigger : {"IntroSequence", "Run", "Jump", "Roll", "StepLeft", "StepRight", "AlignToCatch",
                                "AlignToCelebrate", "CatchPlayer", "Idle"})
        c->parameters.push_back({trigger, AnimatorController::ParameterType::Trigger});
    // Starts out true, so the guard counts as grounded before its first frame.
    c->parameters.push_back({"IsGrounded", AnimatorController::ParameterType::Bool, 0.0f, 0, true});
    c->parameters.push_back({"MovementSpeed", AnimatorController::ParameterType::Float});
    c->parameters.push_back({"VerticalSpeed", AnimatorController::ParameterType::Float});
    for (const char* clip : {"align_to_player_back_left", "pick_up_player_back_left", "idle_02", "run"})
        c->clips.push_back(std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{clip, 1.0f, true, {}}));
    c->states.push_back({"Run", "run", 1.0f, {}});
    return c;
}

// Leaves each test with a guard at rest, hidden behind a runner at z 20 and allowed to follow.
// Time is counted in frames of 1/60 s and distance in steps of 0.1, one frame to a step.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        world = std::make_unique<Engine::PhysicsWorld>();
        runner = std::make_unique<RunTest::FakeRunner>();
        level = std::make_unique<RunTest::FakeLevel>(*runner);
        // The delay is a distance along the recorded path. The offset comes on top of it: 0 when
        // the guard has closed up, -6 when it has dropped back to rest.
        gameData._guardFollowDelay = 5.0f;
        gameData._guardFollowOffsetIdle = -6.0f;
        gameData._guardCatchupTime = 0.5f;
        gameData._guardFallbackTime = 1.0f;

        Engine::SceneObject* floor = Engine::SceneObject::Create("Floor");
        // The top is at y 0 and the floor reaches from z -50 to 150.
        floor->transform()->setPosition({0, -0.5f, 50});
        floor->AddComponent<Engine::BoxCollider>()->setSize({40, 1, 200});

        Engine::SceneObject* object = Engine::SceneObject::Create("Guard");
        guard = object->AddComponent<Guard>();
        Engine::SceneObject* root = Engine::SceneObject::Create("Model", object->transform());
        // The root is the part that follows, is hidden and is handed to the runner in a catch; the
        // guard's own object is its parent at rest.
        guard->_followerRoot = root->transform();
        guard->_underObstacleRaycastPivot = Engine::SceneObject::Create("Pivot", root->transform())->transform();
        // Half a unit above the feet, so the look ahead runs clear of the floor.
        guard->_underObstacleRaycastPivot->setLocalPosition({0, 0.5f, 0});
        guard->_shadow = Engine::SceneObject::Create("Shadow", object->transform());
        guard->_ropeModel = Engine::SceneObject::Create("Rope", root->transform());
        // Layer 0 alone: the floor and the walls that block a catch.
        guard->_layerMask = 1u << 0;
        animator = root->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(GuardController());
        guard->_animator = animator;
        guard->_idleAnimationClips = {
            std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{"cheer", 2, true, {}})};
        // Comes after the fields above, because Init checks the animator and its controller and
        // logs what it lacks.
        guard->Init(&speed, &gameTime, &gameData);
        guard->SetLevel(level.get());

        runner->Place({2, 0, 20});
        // Built with the same distance of 5 as the follow delay in the game data.
        recorder = std::make_unique<Vellgate::Run::Guard::CharacterRecorder>(*runner, level.get(), 5.0f, 0.7f, nullptr);
        guard->SetRecorder(recorder.get());
        guard->SetCharacterFollowerAllowed(true);
        guard->DisableGuard(); // at rest behind the runner, as the level leaves it
        runtime->RunFrame();   // the guard's first frame hooks the runner
    }
    void TearDown() override {
        // The recorder was built on the runner, so it goes before it.
        recorder.reset();
        runner.reset();
        world.reset();
        runtime.reset();
    }

    // The runner runs `meters` on at 0.1 per step, sampled each step, with one frame each.
    void RunOn(float meters) {
        // The small margin keeps rounding in the summed 0.1 steps from adding one step too many.
        // One unit is 10 frames, about 0.17 s, so a distance is also a time: 6 units take one
        // second.
        for (float run = 0.0f; run < meters - 1e-4f; run += 0.1f) {
            runner->Place(runner->position() + Engine::Vector3(0, 0, 0.1f));
            recorder->DoUpdate();
            runtime->RunFrame();
        }
    }
    // Reads a trigger and clears it, so a later check sees only what was fired after this one.
    bool Fired(const char* trigger) {
        const bool set = animator->GetTrigger(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }
    // The defaults make a solid wall the guard's layer mask sees; a roll obstacle needs its own
    // layer, its tag and the trigger flag.
    Engine::BoxCollider* Box(Engine::Vector3 at, Engine::Vector3 size, int layer = 0, const char* tag = "Untagged",
                             bool trigger = false) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Box");
        o->setLayer(layer);
        o->setTag(tag);
        o->transform()->setPosition(at);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return box;
    }
    // Starts the chase and runs 10 frames of it, 0.17 s of the catch-up time of 0.5 s. The guard
    // is still closing up afterwards; tests that need it in place run on further.
    void Chase() {
        runner->dangerChanged.Publish(true);
        RunOn(1.0f);
    }
    void Die(CollisionType type) { runner->death.Publish(type); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld> world;
    std::unique_ptr<RunTest::FakeRunner> runner;
    std::unique_ptr<RunTest::FakeLevel> level;
    // Left at its default speed of 10, on which the roll reach below depends.
    RunTest::SpeedSource speed;
    RunTest::ManualGameTime gameTime;
    Vellgate::Run::Level::GameData gameData;
    Guard* guard = nullptr;
    Engine::Animator* animator = nullptr;
    std::unique_ptr<Vellgate::Run::Guard::CharacterRecorder> recorder;
};

// The chase part takes 70 frames, 1.17 s, so the catch-up of 0.5 s is over and the guard is
// exactly the follow delay behind.
TEST_F(GuardTest, TheGuardStandsFollowDelayBehindAtTheRunnersLaneAndARestingGuardStaysGrounded) {
    Chase();
    RunOn(6.0f); // past the catch-up
    EXPECT_FLOAT_EQ(guard->currentOffset(), 0.0f);
    EXPECT_NEAR(guard->followerRoot()->position().z, runner->position().z - 5.0f, 1e-3f);

    runner->dangerChanged.Publish(false);
    RunOn(7.0f); // a second of fall-back later: hidden
    EXPECT_FALSE(guard->isFollowing());
    const float restY = guard->followerRoot()->position().y;
    runner->grounded = false;
    // The runner goes up by 2.5 and stays there. After 8 units the recorded height is more than 5
    // behind, so a guard that still replayed it at rest would be lifted off the ground.
    runner->Place(runner->position() + Engine::Vector3(0, 2.5f, 0));
    RunOn(8.0f); // the recorded jump comes due
    EXPECT_LE(guard->followerRoot()->position().y, restY + 1e-5f);
    EXPECT_TRUE(guard->isGrounded());
    EXPECT_TRUE(animator->GetBool("IsGrounded"));
}

// An action is tied to the spot where it was recorded and comes due when the runner is 5 past it.
// The first jump comes due while the guard rests and is lost; it must not fire later when the
// chase starts.
TEST_F(GuardTest, AJumpFiresFollowDelayBehindOnlyWhenRecordedWhileChasing) {
    runner->jumpStarted.Publish(); // resting: dropped when due
    RunOn(5.2f);
    EXPECT_FALSE(Fired("Jump"));

    Chase();
    runner->jumpStarted.Publish();
    RunOn(4.8f);
    EXPECT_FALSE(Fired("Jump")); // 4.8 behind: not yet
    // 4.8 and 0.3 make 5.1, just past the due point.
    RunOn(0.3f);
    EXPECT_TRUE(Fired("Jump"));

    // Steps replay only on the ground.
    level->laneChangeStarted.Publish(Vellgate::Level::Paths::RelativeDirection::Left);
    RunOn(5.1f);
    EXPECT_TRUE(Fired("StepLeft"));
}

// A recorded roll is only a candidate: when due, it plays if the guard itself has something to
// roll under. Each case but the first breaks one condition, the distance, the tag or the layer.
TEST_F(GuardTest, ARollReplaysOnlyWithAnUnderObstacleOnThePathCollidersInReach) {
    Chase();
    // The reach grows with the speed; at 10 it is 0.625 * 10 = 6.25.
    const float reach = 0.625f * speed.speed; // 6.25 ahead of the pivot
    struct Case {
        float ahead;
        int layer;
        const char* tag;
        bool rolls;
    };
    const Case cases[] = {
        {3.0f, PathCollidersLayer, "ObstacleUnder", true},
        {reach + 1.0f, PathCollidersLayer, "ObstacleUnder", false}, // out of reach
        {3.0f, PathCollidersLayer, "Obstacle", false},              // wrong tag
        {3.0f, 0, "ObstacleUnder", false},                          // not a path collider
    };
    for (const Case& k : cases) {
        runner->dangerChanged.Publish(true); // refreshes the reach for the speed
        runner->roll.Publish(true);
        // Stops 0.1 short of the due point, so the obstacle can be placed from where the pivot
        // really is.
        RunOn(4.9f);
        // The guard is now where the roll happened: the obstacle ahead of it.
        const Engine::Vector3 pivot = guard->_underObstacleRaycastPivot->position();
        // The extra 0.1 is the way the guard still has to go, so at the due point the box's centre
        // is k.ahead away: 3 is in reach, 7.25 is not. The box is a trigger, so the look ahead has
        // to find triggers too.
        Engine::BoxCollider* box =
            Box(pivot + Engine::Vector3(0, 0, k.ahead + 0.1f), {2, 1, 0.2f}, k.layer, k.tag, true);
        RunOn(0.2f);
        EXPECT_EQ(Fired("Roll"), k.rolls) << k.ahead << " " << k.layer << " " << k.tag;
        // Removed at once, with a frame to follow, so that it cannot cause a roll in the next
        // case.
        Engine::Object::Destroy(box->sceneObject());
        runtime->RunFrame();
    }
}

// These deaths leave no body to catch, so no death sequence starts; the guard only falls back, in
// 0.33 s and not in the usual fall-back time of 1 s. Each round chases anew, which also shows that
// a hidden guard can come back.
TEST_F(GuardTest, MovingAndFallDeathsDropAChasingGuardBackInAThirdOfASecond) {
    for (CollisionType type :
         {CollisionType::Moving, CollisionType::Fall, CollisionType::Fallback, CollisionType::FallBackwards}) {
        Chase();
        // Brings the offset to 0 first, so the way back to -6 is the full one.
        RunOn(6.0f);
        ASSERT_TRUE(guard->isFollowing());
        Die(type);
        EXPECT_FALSE(guard->hasCharacterDeathSequenceStarted());
        // 0.33 s at 1/60: 20 frames reach the idle offset, the next ends it.
        runtime->RunFrames(19);
        EXPECT_TRUE(guard->isFollowing()) << static_cast<int>(type);
        runtime->RunFrames(2);
        EXPECT_FALSE(guard->isFollowing());
        EXPECT_FLOAT_EQ(guard->currentOffset(), -6.0f);
        EXPECT_FALSE(guard->followerRoot()->sceneObject()->activeSelf());
    }
    // A resting guard stays hidden.
    Die(CollisionType::Moving);
    EXPECT_FALSE(guard->isInterpolating());
}

// With the runner at z 20 and the guard at z 15, the walls at z 17 stand between them. The left
// one covers x 1.1 to 1.5 and leaves the right side free; the wide one covers x 0 to 4 and blocks
// both, so no catch is chosen.
TEST_F(GuardTest, AStraightLowHighDeathPicksTheCatchByTheFreeSpaceBehindTheRunner) {
    struct Case {
        const char* name;
        std::vector<std::pair<Engine::Vector3, Engine::Vector3>> walls;
        std::set<Catch> allowed;
    };
    const Case cases[] = {
        {"free", {}, {Catch::BackLeft, Catch::ShoulderGrab, Catch::CocoonWrap}},
        {"left blocked", {{{1.3f, 0.5f, 17}, {0.4f, 1, 0.4f}}}, {Catch::BackRight}},
        {"both blocked", {{{2, 0.5f, 17}, {4, 1, 0.4f}}}, {Catch::None}},
    };
    // A fixed seed makes the random picks the same in every run.
    Engine::Random::ResetShared(7);
    for (const Case& k : cases) {
        std::vector<Engine::BoxCollider*> walls;
        for (const auto& [at, size] : k.walls)
            walls.push_back(Box(at, size));
        std::set<Catch> seen;
        // The sets are compared for equality, so 24 deaths must bring up each allowed catch at
        // least once and no other one.
        for (int i = 0; i < 24; ++i) {
            runner->Place({2, 0, 20});
            // The root is put back under the guard and at the same spot for each round, so earlier
            // catches have no part in the next choice.
            guard->followerRoot()->SetParent(guard->transform());
            guard->followerRoot()->setPosition({2, 0, 15});
            Die(CollisionType::StraightLowHigh);
            seen.insert(guard->lastCatchSequence());
            // Ends this death, so that the next one is handled as a new one.
            runner->reviveStarted.Publish();
        }
        EXPECT_EQ(seen, k.allowed) << k.name;
        for (auto* wall : walls)
            Engine::Object::Destroy(wall->sceneObject());
        runtime->RunFrame();
    }
}

// Follows one catch to its end: the choice of side, the clip swap, the move to the runner and the
// hand-over.
TEST_F(GuardTest, ACatchAlignsSwapsItsClipsAndEndsOnTheRunner) {
    guard->_alignWithPlayerBackRight =
        std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{"align_right", 1, false, {}});
    // The wall blocks the left, which leaves BackRight as the only choice and makes the test
    // independent of the random picks.
    Box({1.3f, 0.5f, 17}, {0.4f, 1, 0.4f}); // only the right is free
    guard->followerRoot()->setPosition({2, 0, 15});
    Die(CollisionType::StraightLowHigh);
    ASSERT_EQ(guard->lastCatchSequence(), Catch::BackRight);
    EXPECT_TRUE(guard->hasCharacterDeathSequenceStarted());
    EXPECT_TRUE(Fired("AlignToCatch"));
    // The controller knows only the name of the left clip; a catch from the right plays through
    // the same state with its own clip put in.
    EXPECT_EQ(guard->animatorOverride()->ClipFor("align_to_player_back_left")->name, "align_right");
    // 31 frames are 0.517 s, one frame more than the move needs.
    runtime->RunFrames(31); // 0.5 s of model move, then the hand-over
    EXPECT_TRUE(Fired("CatchPlayer"));
    // From here on the guard hangs on the runner and moves with it, which is why a revive has to
    // undo the parenting.
    EXPECT_EQ(guard->followerRoot()->parent(), runner->transform());
    EXPECT_EQ(guard->followerRoot()->position(), runner->position());
}

// The other deaths have no catch. The guard celebrates if a ray down from the runner meets ground
// within 10, and otherwise hides, as it would stand in the air.
TEST_F(GuardTest, OtherDeathsCelebrateWithGroundUnderTheRunnerElseTheGuardHides) {
    Die(CollisionType::StraightHigh);
    EXPECT_EQ(guard->lastCatchSequence(), Catch::None);
    EXPECT_TRUE(Fired("AlignToCelebrate"));
    // The list of idle clips holds a single entry, so the pick is certain.
    EXPECT_EQ(guard->animatorOverride()->ClipFor("idle_02")->name, "cheer");
    runner->reviveStarted.Publish();

    // The floor's top is at y 0, 30 below the runner.
    runner->Place({2, 30, 20}); // nothing within 10 below
    Die(CollisionType::Default);
    EXPECT_FALSE(Fired("AlignToCelebrate"));
    EXPECT_FALSE(guard->followerRoot()->sceneObject()->activeSelf());
}

// The runner keeps moving and being sampled while the scale is 0, so a guard that ignored game
// time would follow. The test starts in mid catch-up, because an offset that had settled could not
// show that the easing stops too.
TEST_F(GuardTest, AtTimeScaleZeroTheGuardNeitherMovesNorAnimatesNorEases) {
    Chase();
    const float offset = guard->currentOffset();
    ASSERT_LT(offset, 0.0f); // still closing up
    const Engine::Vector3 at = guard->followerRoot()->position();
    gameTime.SetScale(0.0f);
    EXPECT_EQ(animator->speed(), 0.0f);
    RunOn(3.0f);
    EXPECT_EQ(guard->followerRoot()->position(), at);
    EXPECT_EQ(guard->currentOffset(), offset);
    // Going on at scale 1 proves that the guard was only held and not dropped from the chase.
    gameTime.SetScale(1.0f);
    RunOn(1.0f);
    EXPECT_NE(guard->followerRoot()->position(), at);
}

// The world moves back by 100 with 3 of the 5 units covered. The queued jump has to move with it:
// 3 + 1.9 = 4.9 is still too early, and 0.2 more makes 5.1.
TEST_F(GuardTest, AWorldResetKeepsQueuedActionsDueAtTheSameSpot) {
    Chase();
    runner->jumpStarted.Publish();
    RunOn(3.0f);
    // Published before the runner is moved, so the recorded path is shifted by the time the next
    // sample is taken. The other order would record a jump of 100.
    level->worldReset.Publish(Engine::Vector3(0, 0, -100));
    runner->Place(runner->position() + Engine::Vector3(0, 0, -100));
    RunOn(1.9f);
    EXPECT_FALSE(Fired("Jump"));
    RunOn(0.2f);
    EXPECT_TRUE(Fired("Jump"));
}

// Goes through three stages of a broken setup: no animator, an animator without a controller, and
// a controller that lacks most names.
TEST_F(GuardTest, InitLogsAMissingAnimatorOrController) {
    std::vector<std::string> logged;
    // The handle must stay alive while the messages are collected. It is taken after SetUp, so the
    // fixture's own guard adds nothing to the list.
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](auto, const std::string&, std::string_view message) { logged.emplace_back(message); });
    Guard* bare = Engine::SceneObject::Create("Bare")->AddComponent<Guard>();
    bare->Init(&speed, &gameTime, &gameData);
    Guard* empty = Engine::SceneObject::Create("Empty")->AddComponent<Guard>();
    empty->_animator = empty->sceneObject()->AddComponent<Engine::Animator>();
    empty->Init(&speed, &gameTime, &gameData);
    const std::vector<std::string> expected = {
        "Bare does not have an Animator Component referenced",
        "Empty does not have an AnimatorController assigned to its Animator Component\nPlease reference the "
        "GuardAnimator in this component"};
    // Compares the whole list: Init reports one missing thing per guard and does not go on to the
    // verification.
    EXPECT_EQ(logged, expected);
    // A controller without the named clips and parameters is reported by the verification.
    logged.clear();
    Guard* partial = Engine::SceneObject::Create("Partial")->AddComponent<Guard>();
    partial->_animator = partial->sceneObject()->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Jump", AnimatorController::ParameterType::Trigger});
    partial->_animator->setRuntimeAnimatorController(controller);
    partial->Init(&speed, &gameTime, &gameData);
    // Three clips come first and the parameters from index 3 on; Jump is present and so not among
    // the 11. This is an assertion because the lines below index into the list.
    ASSERT_EQ(logged.size(), 3u + 11u);
    EXPECT_EQ(logged[0], "Animation verification could not find a default animation clip named "
                         "align_to_player_back_left, in the character animator. Did the animators animation name "
                         "change?");
    EXPECT_EQ(logged[3], "Animation verification could not find a parameter with hash " +
                             std::to_string(AnimatorController::StringToHash("IntroSequence")) +
                             ", in the referenced animator. Did the animators parameter name change?");
}

// The guard's clip shows its rope for 1 and hides it for any other value,
// through the receiver beside the clip's animator.
TEST_F(GuardTest, TheRopeFollowsTheClipsEvents) {
    // Made only in this test, to play the clip and send its events.
    Engine::AnimationSystem system(&runtime->loop());
    auto c = std::make_shared<AnimatorController>();
    // The events carry 0, 1 and 2 as their integer value at 0.1, 0.3 and 0.5 s.
    c->clips = {std::make_shared<AnimatorController::Clip>(
        AnimatorController::Clip{"catch",
                                 1.0f,
                                 false,
                                 {{0.1f, "ToggleGuardRopeActive", 0.0f, 0, ""},
                                  {0.3f, "ToggleGuardRopeActive", 0.0f, 1, ""},
                                  {0.5f, "ToggleGuardRopeActive", 0.0f, 2, ""}}})};
    c->states = {{"Catch", "catch", 1.0f, {}}};
    Engine::SceneObject* clipObject = Engine::SceneObject::Create("GuardClip", guard->transform());
    // Inactive while it is put together, so the animator and receiver come to life only when the
    // controller and the guard are set.
    clipObject->SetActive(false);
    clipObject->AddComponent<Engine::Animator>()->setRuntimeAnimatorController(c);
    clipObject->AddComponent<Vellgate::Run::Guard::GuardAnimationEventReceiver>()->_characterFollowerGuard = guard;
    clipObject->SetActive(true);
    // Shown at the start, so that the first event has something to hide.
    guard->_ropeModel->SetActive(true);
    for (const bool shown : {false, true, false}) {
        // 12 frames are 0.2 s, so the checks fall at 0.2, 0.4 and 0.6 s, each midway between
        // events or after the last.
        runtime->RunFrames(12);
        EXPECT_EQ(guard->_ropeModel->activeSelf(), shown);
    }
}

} // namespace
