// The runner's side of the drone ride on a small fixture with a real
// drone-ride powerup: the drone shown and hidden, contacts ignored in the
// transitions and counted on the drone lane, a shield on the drone, the
// swipe down that ends the descent, and collisions switched back on only
// once the capsule is free.
#include "../RunPowerups.h"
#include "RunnerFixture.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/ShieldPowerup.h"
#include "run/guard/InGameDrone.h"
#include "run/input/SwipeDirection.h"

#include <memory>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Interactables::DroneRidePowerup;
using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Run::Character::Character;
using Vellgate::Run::Character::DroneType;
using Vellgate::Run::Guard::InGameDrone;
using State = Powerup::State;

// The runner gets this as its ignore-collisions layer, so the tests can read from the object's
// layer whether collisions are off (this value) or on (CharacterLayer).
constexpr int IgnoreLayer = 11;

// Holds a ride and a shield inside one handler, plus the model and contact count that Make
// connects to a runner. Tests call Make before anything else, since model stays null and contacts
// goes uncounted until then.
class DroneRideTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        handler = RunTest::HandlerInARun({.shield = shield, .droneRide = ride});
        // Only a borrowed pointer: the handler itself is owned by this fixture's unique_ptr.
        boundPowerups = handler.get();
        // The drones' clock is the fixture's gameTime, so their delays pass only as a test
        // advances it. The lambda captures this, which is why TearDown replaces it with an empty
        // one before the fixture goes away.
        InGameDrone::InitializeType([this] { return &gameTime; });
    }
    void TearDown() override {
        InGameDrone::InitializeType({});
        RunnerFixture::TearDown();
    }
    // Builds a runner with one drone as its child and the drone's model below that. The drone list
    // and the ignore layer are filled in before Init, and input is allowed so that a swipe can
    // reach the runner.
    Character* Make() {
        auto* c = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        auto* droneObject = Engine::SceneManager::active()->CreateObject("Drone", c->transform());
        model = Engine::SceneManager::active()->CreateObject("Model", droneObject->transform());
        // Hidden from the start, so a test that finds the model active knows that the ride showed
        // it.
        model->SetActive(false);
        auto* drone = droneObject->AddComponent<InGameDrone>();
        drone->_droneModel = model;
        c->_inGameDrones = {drone};
        c->_characterIgnoreCollisionsLayer = IgnoreLayer;
        c->Init(nullptr, nullptr, nullptr, &speed);
        c->InitializePosition({0, 0, 0}, Engine::Quaternion{1, 0, 0, 0});
        c->ToggleCharacterController(true);
        c->SetInputAllowed(true);
        // Kept in a member because counting has to go on after Make returns. Only what the runner
        // reports as an obstacle hit of the ride is counted, not every trigger passed to it.
        hits = c->droneRideObstacleHit().Subscribe([this](Engine::Collider&) { ++contacts; });
        return c;
    }
    // One physics step of dt for the runner and a frame for its routines,
    // the powerups updated as the run does.
    void Step(float dt = 0.1f) {
        // The clock moves first, so the powerups and then the frame's routines both run at the new
        // time.
        gameTime.Advance(dt);
        handler->Update(dt);
        runtime->RunFrame();
    }
    Engine::BoxCollider* Obstacle() { return TaggedBox("Obstacle", {0, 2, 0.9f}, {2, 4, 1}); }

    std::shared_ptr<DroneRidePowerup> ride = RunTest::MakePowerup<DroneRidePowerup>();
    // Member initializers run before SetUp, so both powerups exist when the handler is built from
    // them, and a test starts the same objects the handler updates.
    std::shared_ptr<Vellgate::Interactables::ShieldPowerup> shield =
        RunTest::MakePowerup<Vellgate::Interactables::ShieldPowerup>();
    // Declared after the powerups and therefore destroyed before them.
    std::unique_ptr<Vellgate::Interactables::PowerupHandler> handler;
    Engine::SceneObject* model = nullptr;
    Engine::Subscription hits;
    int contacts = 0;
};

TEST_F(DroneRideTest, ATypeWithoutADroneFailsNamingIt) {
    Character* c = Make();
    try {
        c->PrepareDroneRide(DroneType::GetAway);
        FAIL();
    } catch (const Engine::IndexOutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "Character has no drone of type: GetAway");
    }
    // The failed request must leave the runner usable: asking for a type it does have still
    // selects its drone.
    c->PrepareDroneRide(DroneType::Standard);
    EXPECT_EQ(c->currentDrone(), c->_inGameDrones[0]);
}

TEST_F(DroneRideTest, TheRunnersAnimationDrivesTheAnimatorTheDroneNames) {
    Character* c = Make();
    InGameDrone* drone = c->_inGameDrones.front();
    // A model may carry animators of its own; the drone's is the one it names.
    model->AddComponent<Engine::Animator>();
    // The rig is a separate object, not a child of the drone, so a search below the drone would
    // find only the model's animator.
    drone->_droneAnimator = Engine::SceneManager::active()->CreateObject("DroneRig")->AddComponent<Engine::Animator>();
    EXPECT_EQ(c->currentDroneAnimator(), nullptr) << "no drone shown";
    // PrepareDroneRide picks the drone and the ride's start shows it; the animator is expected
    // only after both.
    c->PrepareDroneRide(DroneType::Standard);
    ride->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(c->currentDroneAnimator(), drone->_droneAnimator);
}

TEST_F(DroneRideTest, ContactsAreIgnoredInTheTransitionsAndCountedOnTheDroneLane) {
    Character* c = Make();
    int collisions = 0;
    // The ride's own collision event is counted next to the runner's, to show that an ignored
    // contact reaches neither.
    Engine::Subscription collided = ride->collision().Subscribe([&] { ++collisions; });
    c->PrepareDroneRide(DroneType::Standard);
    ride->Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(model->activeSelf()) << "the drone shows when the ride starts";
    EXPECT_FALSE(c->verticalMovement()->isEnabled());
    EXPECT_EQ(c->sceneObject()->layer(), IgnoreLayer) << "collisions off while rising";
    EXPECT_TRUE(ride->rising());
    // The contact is handed over directly, so it arrives even though the layer is switched; the
    // runner itself has to ignore it while the ride is rising.
    c->OnTriggerEnter(*Obstacle());
    EXPECT_EQ(contacts, 0);
    EXPECT_FALSE(c->isDead());

    float risen = 0.0f;
    // 21 steps of 0.1 make 2.1 seconds, by which the rise is over. Each read of deltaHeight gives
    // the height gained since the last read and clears it, so it is read once per step and summed.
    for (int i = 0; i < 21; ++i) {
        Step();
        risen += ride->deltaHeight();
    }
    EXPECT_FALSE(ride->inTransition());
    EXPECT_NEAR(risen, DroneRidePowerup::RideHeight, 1e-3f);
    EXPECT_FLOAT_EQ(ride->deltaHeight(), 0.0f) << "reading resets it";
    EXPECT_EQ(c->sceneObject()->layer(), CharacterLayer) << "on the drone lane collisions are back";
    c->OnTriggerEnter(*Obstacle());
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(ride->obstacleHits(), 1);
    EXPECT_EQ(collisions, 1) << "only the counted contact";

    // Started only now, so the contact before it was unshielded and counted. This one uses up the
    // shield instead, and contacts stays at 1.
    shield->Start(PowerupOrigin::Pickup);
    c->OnTriggerEnter(*Obstacle());
    EXPECT_EQ(contacts, 1) << "a shield on the drone absorbs it";
    EXPECT_EQ(shield->state(), State::Inactive);
    EXPECT_FALSE(c->isDead());
}

TEST_F(DroneRideTest, ASwipeDownInTheDescentEndsItAndRollsAtTheLanding) {
    Character* c = Make();
    int descents = 0;
    Engine::Subscription descent = ride->downTransitionStarted().Subscribe([&] { ++descents; });
    c->PrepareDroneRide(DroneType::Standard);
    ride->Start(PowerupOrigin::Pickup);
    // The cap of 200 steps, 20 seconds of game time, lets a ride that never descends fail at the
    // assertion below instead of looping forever. The event count is checked before each step, so
    // an early event is caught too.
    for (int i = 0; i < 200 && !ride->descending(); ++i) {
        EXPECT_EQ(descents, 0);
        Step();
    }
    ASSERT_TRUE(ride->descending());
    EXPECT_EQ(descents, 1) << "raised as the descent begins";
    EXPECT_EQ(c->sceneObject()->layer(), IgnoreLayer) << "collisions off while descending";
    c->OnTriggerEnter(*Obstacle());
    EXPECT_EQ(contacts, 0);
    floor->transform()->setPosition({0, -500, 0}); // up in the air on the drone
    const Vector3 at = c->transform()->position();
    // Grounding is worked out by a move, so lowering the floor is not enough: this short step
    // forward at height 3 makes the runner notice that nothing is below it.
    c->MoveCharacter({at.x, 3, at.z + 0.25f}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.02f);
    ASSERT_FALSE(c->isGrounded());
    input.TriggerSwipeStart(Vellgate::Run::Input::SwipeDirection::Down);
    EXPECT_TRUE(c->verticalMovement()->isEnabled()) << "at once, so the queued roll starts at the landing";
    Step();
    EXPECT_EQ(ride->state(), State::Inactive) << "the descent ended at the ride's next update";
    EXPECT_FALSE(c->inDroneRide());
    EXPECT_EQ(c->currentDrone(), nullptr);
    EXPECT_TRUE(model->activeSelf()) << "the damaged drone lingers";
    // Twelve steps are 1.2 seconds, a little more than the second for which the drone lingers.
    for (int i = 0; i < 12; ++i)
        Step();
    EXPECT_FALSE(model->activeSelf()) << "hidden after a game second";
}

TEST_F(DroneRideTest, CollisionsComeBackOnlyOnceTheCapsuleIsFree) {
    Character* c = Make();
    // No ride is started here: collisions are switched off by hand, so only the way back on is
    // tested.
    c->DisableCollisions();
    auto* block = TaggedBox("Obstacle", {0, 1, 0}, {2, 2, 2});
    block->sceneObject()->setLayer(0); // a running surface
    c->TryEnableCollisions();
    EXPECT_TRUE(c->lockedToGroundHeight());
    EXPECT_TRUE(c->enablingCollisions());
    // Frames alone drive the retry, so Step is not needed and neither the game clock nor the
    // powerups move.
    for (int i = 0; i < 5; ++i) {
        runtime->RunFrame();
        EXPECT_EQ(c->sceneObject()->layer(), IgnoreLayer) << "retried every frame inside the obstacle";
    }
    // Fifty units ahead of the runner, which still stands at the origin, so the next retry finds
    // room.
    block->transform()->setPosition({0, 1, 50});
    runtime->RunFrame();
    EXPECT_EQ(c->sceneObject()->layer(), CharacterLayer);
    EXPECT_FALSE(c->lockedToGroundHeight());
    // The two flags end at different times: the ground lock goes in the frame that restores the
    // layer, while this one lasts a frame longer.
    EXPECT_TRUE(c->enablingCollisions());
    runtime->RunFrame();
    EXPECT_FALSE(c->enablingCollisions()) << "one frame after collisions are on";
}

} // namespace
