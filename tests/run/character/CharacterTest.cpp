// The runner's step and move on a flat floor: the ground snap, the retried
// move, the dead runner, the rolling capsule, lane tilt, jump-over triggers
// and the kill-floor message.
#include "RunnerFixture.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "interactables/ObstacleOverTrigger.h"
#include "rendering/CharacterAnimation.h"
#include "run/input/SwipeDirection.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Level::Paths::RelativeDirection;
using Vellgate::Run::Character::Character;

using CharacterTest = RunnerFixture;

constexpr Vector3 Forward{0, 0, 1}, Up{0, 1, 0}, Right{1, 0, 0};

// One physics step of a runner following a straight path at height pathY.
void Step(Character& c, float dt, float pathY = 0.0f, float advance = 0.25f) {
    c.DoFixedUpdate(dt);
    const Vector3 pos = c.transform()->position();
    c.MoveCharacter({pos.x, pathY, pos.z + advance}, Forward, Up, Right, dt);
}

TEST_F(CharacterTest, SnapsDownToGroundWithinEightSkinWidths) {
    Character* c = Spawn({0, 0.3f, 0});
    Step(*c, 0.02f);
    EXPECT_TRUE(c->isGrounded());
    // A grounded controller rests one skin width above the floor, not at height 0.
    EXPECT_NEAR(c->transform()->position().y, c->characterController()->skinWidth(), 1e-3f);
    EXPECT_NEAR(c->transform()->position().z, 0.25f, 1e-3f);
}

TEST_F(CharacterTest, NoSnapInTheRiseOfAJump) {
    Character* c = Spawn({0, 0.3f, 0});
    input.TriggerSwipeStart(Vellgate::Run::Input::SwipeDirection::Up); // input is not allowed yet
    EXPECT_FALSE(c->isJumping());
    c->SetInputAllowed(true);
    input.TriggerSwipeStart(Vellgate::Run::Input::SwipeDirection::Up);
    ASSERT_TRUE(c->isJumping());
    Step(*c, 0.02f);
    // The start height is the one the snap test pulls down from, so ending above it shows that the
    // rising jump holds the snap off.
    EXPECT_GT(c->transform()->position().y, 0.3f);
}

TEST_F(CharacterTest, FarAboveTheGroundItIsAirborne) {
    Character* c = Spawn({0, 3, 0});
    Step(*c, 0.02f, 3.0f);
    EXPECT_FALSE(c->isGrounded());
    // The path height stays at 3 in both steps, yet the runner sinks: in the air its height
    // follows its vertical movement and not the path.
    Step(*c, 0.02f, 3.0f);
    EXPECT_LT(c->transform()->position().y, 3.0f) << "gravity pulls it down";
}

TEST_F(CharacterTest, AMoveEndingOffIsRepeatedOnce) {
    // A solid kill floor ahead reports each controller contact, so the
    // moves can be counted.
    std::vector<std::string> errors;
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](Vellgate::Core::Logging::LogLevel, const std::string& tag, std::string_view message) {
            // Other tags are left out so that the count stands for the runner's own contacts.
            if (tag == "Character") errors.emplace_back(message);
        });
    auto* wall = Engine::SceneObject::Create("KillWall");
    wall->setTag("ObstacleFall");
    // With a depth of 0.2 the wall's near face is at z 1.1. The first step to z 0.25 stays clear
    // of it, and the second asks for z 0.75, which the capsule's radius keeps it from reaching.
    wall->transform()->setPosition({0, 1, 1.2f});
    wall->AddComponent<Engine::BoxCollider>()->setSize({10, 2, 0.2f});
    Character* c = Spawn({0, 0, 0});
    Step(*c, 0.02f, 0.0f, 0.25f); // free
    EXPECT_TRUE(errors.empty());
    Step(*c, 0.02f, 0.0f, 0.5f); // blocked 0.1 or more short: moved twice
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test;
    // the contact point printed after the bracket is left open.
    EXPECT_EQ(errors[0].rfind("Kill floor should be trigger! Hit KillWall at (", 0), 0u) << errors[0];
    errors.clear();
    // The runner already stands against the wall, so it falls short by about the 0.05 asked for,
    // under the 0.1 that brings a second move.
    Step(*c, 0.02f, 0.0f, 0.05f); // blocked by less than 0.1: once
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CharacterTest, ADeadRunnerNeverMovesUp) {
    Character* c = Spawn({0, 0, 0});
    c->Kill(Vellgate::Run::Character::CollisionType::Fall);
    // Switched on explicitly after the death, so that the move below has a working controller and
    // the check on height means something.
    c->ToggleCharacterController(true);
    // Without the rule for the dead this speed would lift the runner by about 10 * 0.02 = 0.2 in
    // the move.
    c->verticalMovement()->SetVelocity(10.0f);
    c->MoveCharacter({0, 0, 0.25f}, Forward, Up, Right, 0.02f);
    EXPECT_LE(c->transform()->position().y, 0.0f + 1e-5f);
}

TEST_F(CharacterTest, RollingShrinksBothCapsulesKeepingTheirBottoms) {
    Character* c = Spawn({0, 0, 0});
    auto* controller = c->characterController();
    const Vector3 standing = controller->center();
    std::vector<bool> rolls;
    // The handler checks the height while the event is being raised, so it sees what other
    // subscribers would see at that moment.
    auto sub = c->onRoll().Subscribe([&](bool rolling) {
        rolls.push_back(rolling);
        EXPECT_EQ(controller->height(), rolling ? 1.0f : 2.0f) << "resized before the event";
    });
    c->SetInputAllowed(true);
    input.TriggerSwipeStart(Vellgate::Run::Input::SwipeDirection::Down);
    // The centre drops by half the lost height, -1 + 0.5 = -0.5, which leaves the bottom of the
    // capsule where it was.
    const Vector3 expected = standing + Vector3{0, -2.0f / 2 + 1.0f / 2, 0};
    EXPECT_EQ(controller->center(), expected);
    EXPECT_EQ(c->_obstacleTriggerCollider->height(), 0.8f);
    // The trigger capsule shrinks from 1.8 to 0.8: its centre goes from 0.9 to 0.4, so its bottom
    // stays at 0.
    EXPECT_NEAR(c->_obstacleTriggerCollider->center().y, 0.9f - 0.9f + 0.4f, 1e-6f);
    // Thirty steps are 0.6 s, long enough for the roll to end and both capsules to return to their
    // standing size.
    for (int i = 0; i < 30; ++i)
        Step(*c, 0.02f);
    EXPECT_EQ(controller->center(), standing);
    EXPECT_EQ(c->_obstacleTriggerCollider->height(), 1.8f);
    EXPECT_EQ(rolls, (std::vector<bool>{true, false}));
}

TEST_F(CharacterTest, LaneChangeTiltsTheAnchorUpTo30DegreesAt300PerSecond) {
    struct TiltCase {
        RelativeDirection direction;
        float target;
    };
    for (TiltCase tc : {TiltCase{RelativeDirection::Right, 30.0f}, TiltCase{RelativeDirection::Left, -30.0f}}) {
        Character* c = Spawn({0, 0, 0});
        c->SetLaneChangeDirection(tc.direction, {0, 0, 0}, {tc.target > 0 ? 3.0f : -3.0f, 0, 0}); // 0.3 s
        auto yaw = [&] {
            // The yaw is brought into the range -180 to 180, so a left tilt read as 330 becomes
            // -30 and can be compared with its target.
            float y = Engine::EulerAngles(c->_characterRotationAnchor->localRotation()).y;
            return y > 180.0f ? y - 360.0f : y;
        };
        Step(*c, 0.02f);
        EXPECT_NEAR(yaw(), tc.target / 5.0f, 1e-3f) << "6 degrees in a 0.02 s step";
        // Seven steps at 6 degrees would make 42, so reaching exactly 30 shows the limit. The
        // clock is then at 0.12 s, t = 0.4 of the change, still before the turn back.
        for (int i = 0; i < 6; ++i) {
            gameTime.Advance(0.02f);
            Step(*c, 0.02f);
        }
        EXPECT_NEAR(yaw(), tc.target, 1e-3f);
        // Past 0.55 of the curve it turns back.
        gameTime.Advance(0.05f);
        // The clock now reads 0.17 s, t = 0.57, past 0.55. The tilt moves by the step's dt and not
        // by the clock's jump, so it loses 6 degrees: 30 - 6 = 24, or 0.8 of the target.
        Step(*c, 0.02f);
        EXPECT_NEAR(yaw(), tc.target * 0.8f, 1e-3f);
        // x follows the lane-change curve at t = 0.17 / 0.3.
        EXPECT_NEAR(c->transform()->position().x, (tc.target > 0 ? 3.0f : -3.0f) * 0.17f / 0.3f, 1e-3f);
        // Both runners start at the same place, so the first is switched off before the second is
        // made.
        c->sceneObject()->SetActive(false);
        gameTime.Advance(-0.19f);
    }
}

class JumpOverTest : public RunnerFixture {
protected:
    // Adds a trigger box to the object; the centre is a parameter so that two of them can sit on
    // one obstacle, one behind the other.
    Engine::Collider* OverCollider(Engine::SceneObject* object, Vector3 center) {
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->setIsTrigger(true);
        box->setCenter(center);
        box->setSize({3, 1, 0.5f});
        return box;
    }
};

TEST_F(JumpOverTest, TwoTriggerSetupCountsOnTheSecondAndLandingForgetsTheFirst) {
    auto* obstacle = Engine::SceneObject::Create("Barrier");
    obstacle->setTag("ObstacleOver");
    auto* trigger = obstacle->AddComponent<Vellgate::Interactables::ObstacleOverTrigger>();
    trigger->useTwoTriggerSetup = true;
    Engine::Collider* first = OverCollider(obstacle, {0, 0, 0});
    Engine::Collider* second = OverCollider(obstacle, {0, 0, 2});
    trigger->_collider = first;
    trigger->_secondCollider = second;
    Character* c = Spawn({0, 4, 0});
    int jumps = 0;
    auto sub = c->onJumpOverObstacle().Subscribe([&](Engine::Collider&) { ++jumps; });
    // A step in the air settles the grounded flag, since contacts on the ground do not count as
    // jumps. The contacts below are then passed in by hand, which fixes their order.
    Step(*c, 0.02f, 4.0f); // in the air
    ASSERT_FALSE(c->isGrounded());
    c->OnTriggerEnter(*first);
    EXPECT_EQ(jumps, 0);
    // The first collider is switched off although it has not counted yet, so it cannot report the
    // same pass twice.
    EXPECT_FALSE(first->enabled());
    c->OnTriggerEnter(*second);
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(second->enabled());

    // A reused chunk turns both back on.
    obstacle->SetActive(false);
    obstacle->SetActive(true);
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());

    // Landing between the two forgets the first.
    c->OnTriggerEnter(*first);
    c->transform()->setPosition({0, 0.1f, 0});
    // The runner is still in the air at the contact above, so the pair has been started; this step
    // grounds it and must drop the remembered first collider.
    Step(*c, 0.02f);
    ASSERT_TRUE(c->isGrounded());
    // The controller's flag is that of its last move: one move in the air
    // clears it after the teleport.
    c->transform()->setPosition({0, 4, 0});
    Step(*c, 0.02f, 4.0f);
    Step(*c, 0.02f, 4.0f);
    ASSERT_FALSE(c->isGrounded());
    c->OnTriggerEnter(*second);
    EXPECT_EQ(jumps, 1) << "the second now starts a new pair";
    EXPECT_FALSE(second->enabled());
}

TEST_F(JumpOverTest, SingleTriggersCountAtOnceAndNeverOnTheGround) {
    auto* plain = Engine::SceneObject::Create("Plain");
    plain->setTag("ObstacleOver");
    Engine::Collider* collider = OverCollider(plain, {0, 0, 0});
    Character* c = Spawn({0, 0, 0});
    int jumps = 0;
    auto sub = c->onJumpOverObstacle().Subscribe([&](Engine::Collider&) { ++jumps; });
    // A contact on the ground neither counts nor uses the collider up, which is why the same one
    // can be entered again from the air below.
    c->OnTriggerEnter(*collider);
    EXPECT_EQ(jumps, 0) << "grounded";
    EXPECT_TRUE(collider->enabled());
    c->transform()->setPosition({0, 4, 0});
    Step(*c, 0.02f, 4.0f);
    c->OnTriggerEnter(*collider);
    EXPECT_EQ(jumps, 1);
}

TEST_F(JumpOverTest, TriggersArriveFromThePhysicsStepNotFromTheMove) {
    auto* under = Engine::SceneObject::Create("Pipe");
    under->setTag("ObstacleUnder");
    under->transform()->setPosition({0, 1, 1});
    auto* box = under->AddComponent<Engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize({3, 0.5f, 0.5f});
    Character* c = Spawn({0, 0, 0});
    int rolledUnder = 0;
    auto sub = c->onRollUnderObstacle().Subscribe([&](Engine::Collider&) { ++rolledUnder; });
    // The move ends at z 1, inside the pipe's box from z 0.75 to 1.25, so the overlap already
    // exists when the count is checked; the event waits for the world's step.
    Step(*c, 0.02f, 0.0f, 1.0f);
    EXPECT_EQ(rolledUnder, 0);
    world->Step();
    EXPECT_EQ(rolledUnder, 1);
}

TEST_F(CharacterTest, DeathClipEndsAfterItsLengthInGameSeconds) {
    // The component goes on the template, because the runner that Spawn returns is made from it.
    auto* animation = runnerTemplate->sceneObject()->AddComponent<Vellgate::Rendering::CharacterAnimation>();
    animation->deathClipLength = 0.1f;
    Character* c = Spawn({0, 0, 0});
    ASSERT_NE(c->characterAnimation(), nullptr);
    int completed = 0;
    auto sub = c->characterAnimation()->OnDeathAnimationCompleted().Subscribe([&] { ++completed; });
    c->Kill(Vellgate::Run::Character::CollisionType::StraightLow);
    EXPECT_EQ(c->characterAnimation()->played().back(), "death");
    // Two steps give 0.08 s, short of 0.1, and the third gives 0.12 s and completes the clip. The
    // time comes from the dt passed in, as the game clock is not moved here.
    c->DoFixedUpdate(0.04f);
    c->DoFixedUpdate(0.04f);
    EXPECT_EQ(completed, 0);
    c->DoFixedUpdate(0.04f);
    EXPECT_EQ(completed, 1);
    // A further step past the end must not raise the completion again.
    c->DoFixedUpdate(0.04f);
    EXPECT_EQ(completed, 1);
}

TEST_F(CharacterTest, InitNeedsTheTriggerAndThePowerupHandler) {
    runnerTemplate->_obstacleTriggerCollider = nullptr;
    EXPECT_THROW(Spawn({0, 0, 0}), Engine::InvalidOperationError);
    // A fresh template brings the trigger collider back, so the second throw can come just from
    // the missing handler.
    runnerTemplate = MakeTemplate();
    // The handler's provider is bound but returns null, so it is the missing handler that Init
    // rejects and not a missing provider.
    Character::InitializeType({[this] { return &gameData; },
                               [this] { return &input; },
                               [this] { return &gameTime; },
                               [] { return static_cast<Vellgate::Interactables::PowerupHandler*>(nullptr); },
                               {},
                               {},
                               {}});
    EXPECT_THROW(Spawn({0, 0, 0}), Engine::InvalidOperationError);
}

} // namespace
