// The drone ride's phases over a scripted runner and run: the climb, the
// flight with its hits and their camera shakes, the descent (crash curve
// once the hits are used up), the reports, restarts per phase, the getaway
// variant and death.

#include "PowerupFixture.h"
#include "ScriptedPowerupRun.h"
#include "TestUpgrades.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/DataObjectSelector.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/DroneRidePickupLineChunk.h"
#include "interactables/IDroneRideRunner.h"
#include "interactables/ObstacleCameraShake.h"
#include "interactables/PowerupCameraData.h"
#include "interactables/SpeedSuitPowerup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vellgate::Interactables::DroneRidePowerup;
using Vellgate::Interactables::IDroneRideRunner;
using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Tests::PowerupFixture;
using Vellgate::Tests::ScriptedRun;

// Stands in for the runner: it notes the calls the ride makes and hands back values the test sets
// by hand. Both ways of switching collisions on set the same flag, so a test sees that collisions
// are back but not which call did it.
class ScriptedRider final : public IDroneRideRunner {
public:
    void DisableCollisions() override { collisions = false; }
    void EnableCollisions() override { collisions = true; }
    void TryEnableCollisions() override { collisions = true; }
    // Keeps the path types of each call in order, so a test can check the whole sequence or just
    // the last entry. The distance is overwritten by each call.
    void GoToNearestPath(std::int32_t pathTypes, float maxDistance) override {
        paths.push_back(pathTypes);
        lastMaxDistance = maxDistance;
    }
    float rideBaseHeight() const override { return base; }
    float rideStartHeight() const override { return start; }
    float rideForwardPosition() const override { return z; }
    // Null until a test sets an anchor. Only the pickup line test sets one, since only there is a
    // line laid under it.
    Engine::Transform* droneRidePickupAnchor() override { return anchor; }
    Vellgate::Run::Character::ICharacter* rideCharacter() override { return nullptr; }
    // The ride sees only the view; tests publish on the event itself to play an obstacle hit at an
    // exact moment between two updates.
    Engine::EventView<Engine::Collider&> droneRideObstacleHit() override { return hit.view(); }

    bool collisions = true;
    std::vector<std::int32_t> paths;
    float lastMaxDistance = 0.0f;
    float base = 0.0f;
    float start = 0.0f;
    float z = 0.0f;
    Engine::Transform* anchor = nullptr;
    Engine::Event<Engine::Collider&> hit;
};

// Puts a ride on a scripted run and rider, already told that a run has started, so a test only has
// to call Start. Declare it after the fixture, as the ride is given a pointer into the fixture's
// data. Members are destroyed in reverse order: the subscription goes before the reports it writes
// to, the ride before its rider, and the runtime last.
struct RideRig {
    explicit RideRig(PowerupFixture& f) {
        // The ride gets the address of the drone data, so a test may still change that data after
        // the rig is built; the pickup line test adds its line templates this way.
        ride = std::make_shared<DroneRidePowerup>(TestSupport::MakeUpgrade(f.tiers), nullptr, &f.data->_droneRide,
                                                  f.infinite, f.bonus, run);
        ride->setRider(&rider);
        // Start comes only after this call in each test, as in a real run.
        ride->RunStarted(nullptr);
        // The callback captures this rig's address, so a rig must stay where it was built. Ending
        // the subscription in the destructor stops further reports.
        ended = ride->onDroneRideEnded().Subscribe([this](bool survived, int seconds, int distance) {
            reports.push_back({survived, seconds, distance});
        });
    }
    // Updates of 0.25 s for the given time; returns the height gained.
    float Fly(float seconds) {
        float risen = 0.0f;
        // Adding 0.5 before the cast rounds to the nearest whole number of updates: 1.75 s gives
        // 7.5, cut to 7, and 0.25 s gives 1.5, cut to 1.
        for (int i = 0; i < static_cast<int>(seconds * 4.0f + 0.5f); ++i) {
            ride->Update(0.25f);
            // The distance moves after the update, so an update sees only the distance of the
            // steps before it. The expected report depends on this order.
            run->distance += 10;
            // Reading the height change clears it, so it has to be read once after each update;
            // the sum is then the whole climb, or a negative number for a descent.
            risen += ride->deltaHeight();
        }
        return risen;
    }
    struct Report {
        bool survived;
        int seconds, distance;
        bool operator==(const Report&) const = default;
    };
    // Each call makes a new object in the active scene, so hits published one after another come
    // from different colliders.
    Engine::BoxCollider& Collider() {
        return *Engine::SceneManager::active()->CreateObject("Drone")->AddComponent<Engine::BoxCollider>();
    }
    Engine::Runtime runtime;
    std::shared_ptr<ScriptedRun> run = std::make_shared<ScriptedRun>();
    ScriptedRider rider;
    std::shared_ptr<DroneRidePowerup> ride;
    std::vector<Report> reports;
    Engine::Subscription ended;
};

TEST(DroneRidePowerupTest, ClimbsFliesAndDescends) {
    PowerupFixture f; // 10 s of flight
    RideRig rig(f);
    // Base and start height are both 3, so the flight height of 15 checked below is this base plus
    // a climb of 12.
    rig.rider.base = 3.0f;
    rig.rider.start = 3.0f;
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(rig.ride->rising());
    // Collisions are off from the first moment of the climb, before any update, and come back when
    // the climb ends.
    EXPECT_FALSE(rig.rider.collisions);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 35.0f);
    EXPECT_FLOAT_EQ(rig.run->overrideTransition, 2.0f);
    // The climb takes 2 s, or 8 updates, and is linear: 7 updates give 1.75 / 2 = 0.875 of the 12
    // units, which is 10.5. The eighth gives the remaining 1.5 and ends the phase.
    EXPECT_NEAR(rig.Fly(1.75f), 12.0f * 0.875f, 1e-4f);
    EXPECT_TRUE(rig.ride->rising());
    EXPECT_NEAR(rig.Fly(0.25f), 12.0f * 0.125f, 1e-4f);
    EXPECT_FALSE(rig.ride->inTransition());
    EXPECT_TRUE(rig.rider.collisions);
    // Compares the whole list, so the climb must have sent the rider to the drone paths exactly
    // once.
    EXPECT_EQ(rig.rider.paths, (std::vector<std::int32_t>{IDroneRideRunner::DronePaths}));
    EXPECT_FLOAT_EQ(rig.ride->droneRideAbsoluteHeight(), 15.0f);
    // Fly has already read the last change, so a further read without an update gives 0. A caller
    // that reads twice in a frame would lose nothing but would also get nothing.
    EXPECT_FLOAT_EQ(rig.ride->deltaHeight(), 0.0f) << "read and cleared";

    // The flight's time runs out on the 40th update of 0.25 s: a survived
    // report with the whole seconds flown before it and the distance since
    // the climb, then a 2 s descent.
    rig.Fly(9.75f);
    // 39 of the 40 updates have run, so the flight is one step short of its 10 s.
    EXPECT_TRUE(rig.reports.empty());
    rig.Fly(0.25f);
    ASSERT_EQ(rig.reports.size(), 1u);
    // The climb's last update saw a distance of 70 and the flight's last update sees 470, as 47
    // updates came before it; the difference is 400. Of the flight, 39 updates or 9.75 s had
    // passed before that update, which makes 9 whole seconds.
    EXPECT_EQ(rig.reports[0], (RideRig::Report{true, 9, 400}));
    EXPECT_TRUE(rig.ride->descending());
    // The speed override ends when the descent begins, not when the powerup does.
    EXPECT_FALSE(rig.run->overridden);
    EXPECT_NEAR(rig.Fly(1.75f), -12.0f * 0.875f, 1e-4f);
    // After 7 of the descent's 8 updates the powerup still counts as active; only the last one
    // makes it inactive and sends the rider back to the other paths.
    EXPECT_EQ(rig.ride->state(), Powerup::State::Active);
    rig.Fly(0.25f);
    EXPECT_EQ(rig.ride->state(), Powerup::State::Inactive);
    EXPECT_EQ(rig.rider.paths.back(), IDroneRideRunner::AllButDronePaths);
    EXPECT_TRUE(rig.rider.collisions);
}

TEST(DroneRidePowerupTest, AHitWithoutLivesCrashesAndReportsFalse) {
    // Without extra lives the first hit is the last one allowed; with one extra life the same hit
    // is absorbed and the flight goes on.
    for (int extraLives : {0, 1}) {
        SCOPED_TRACE(extraLives);
        PowerupFixture f;
        f.effects.Set<Vellgate::Crew::DroneRideExtraLifeBonusEffect>(extraLives);
        f.data->_droneRide.droneRideCrashTransitionDown = Engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
        RideRig rig(f);
        int collisions = 0;
        auto counted = rig.ride->collision().Subscribe([&] { ++collisions; });
        rig.ride->Start(PowerupOrigin::Pickup);
        // 3 s is 2 s of climb and 1 s of flight, so the hit falls well inside the flight.
        rig.Fly(3.0f);
        rig.rider.hit.Publish(rig.Collider());
        EXPECT_EQ(rig.ride->hitCount(), 1);
        EXPECT_EQ(collisions, 1);
        // The hit is counted as soon as it is published, but the phase is checked only after one
        // more update, so the test does not ask the ride to change phase inside the event.
        rig.Fly(0.25f);
        EXPECT_EQ(rig.ride->descending(), extraLives == 0);
        if (extraLives == 0) {
            ASSERT_EQ(rig.reports.size(), 1u);
            EXPECT_FALSE(rig.reports[0].survived);
            rig.Fly(0.25f);
            EXPECT_FLOAT_EQ(rig.ride->droneRideAbsoluteHeight() - 6.0f, 6.0f) << "the crash curve holds at half";
        }
    }
}

// Hits in one flight (published in one frame, before the flight ends):
// each one with hits to spare shakes with the collision shake, the one
// that uses the last hit with the crash shake, later ones not at all.
TEST(DroneRidePowerupTest, HitsShakeTheCameraUntilTheCrash) {
    struct Case {
        int extraLives, hits;
        std::vector<float> strengths;
    };
    // The two shakes differ only in strength here, so the recorded numbers tell which set of
    // parameters was used.
    constexpr float Collision = 0.1f, Crash = 0.9f;
    // With no extra lives the first of two hits crashes and the second is silent. With one, three
    // hits give a collision, a crash and silence. With two, neither of two hits is the last, so
    // both are collisions.
    for (const Case& c :
         std::vector<Case>{{0, 2, {Crash}}, {1, 3, {Collision, Crash}}, {2, 2, {Collision, Collision}}}) {
        SCOPED_TRACE(c.extraLives);
        PowerupFixture f;
        f.effects.Set<Vellgate::Crew::DroneRideExtraLifeBonusEffect>(c.extraLives);
        f.data->_droneRide.droneRideCollisionCameraShakeParameters._shakeStrength = Collision;
        f.data->_droneRide.droneRideCrashCameraShakeParameters._shakeStrength = Crash;
        RideRig rig(f);
        std::vector<float> shakes;
        rig.ride->setCameraShaker(
            [&](const Vellgate::Interactables::ObstacleCameraShake& shake) { shakes.push_back(shake._shakeStrength); });
        rig.ride->Start(PowerupOrigin::Pickup);
        // Passes the 2 s climb, so the hits arrive with collisions on and the flight under way.
        rig.Fly(3.0f);
        // No update runs between the hits, so the ride cannot move on to its descent before the
        // later ones arrive.
        for (int i = 0; i < c.hits; ++i)
            rig.rider.hit.Publish(rig.Collider());
        EXPECT_EQ(shakes, c.strengths);
    }
}

TEST(DroneRidePowerupTest, RestartsPerPhase) {
    PowerupFixture f;
    RideRig rig(f);
    rig.ride->Start(PowerupOrigin::Pickup);
    // 4 of the climb's 8 updates, so the second Start falls halfway up.
    rig.Fly(1.0f);
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(rig.ride->rising()) << "the climb goes on";
    // Four more updates finish the climb. Had Start begun the climb anew, half of it would still
    // be left here and the ride would still be rising.
    rig.Fly(1.0f);
    EXPECT_FALSE(rig.ride->rising());

    // About 4 s of the 10 s flight are used up and one hit is taken, so the restart has both a
    // time and a hit count to put back.
    rig.Fly(4.0f);
    rig.rider.hit.Publish(rig.Collider());
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(rig.ride->hitCount(), 0);
    EXPECT_FLOAT_EQ(rig.ride->timeLeft(), 10.0f) << "a full new flight";

    // 42 updates: 40 end the renewed flight and the other two reach 0.5 s into the 2 s descent,
    // which leaves the ride still descending for the restart.
    rig.Fly(10.5f);
    ASSERT_TRUE(rig.ride->descending());
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(rig.ride->rising()) << "a new climb";
}

TEST(DroneRidePowerupTest, TheGetawayFliesSlowerAndDeathEndsTheRide) {
    PowerupFixture f;
    RideRig rig(f);
    // A trigger for one ride: Start takes it and clears it, so it must be set again before each
    // getaway.
    rig.ride->getawayDroneTrigger = true;
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_FALSE(rig.ride->getawayDroneTrigger);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 15.0f);
    // Death comes with the speed override still on, so OnDeath has to release it itself, without a
    // descent.
    rig.Fly(3.0f);
    rig.ride->OnDeath();
    EXPECT_EQ(rig.ride->state(), Powerup::State::Inactive);
    EXPECT_FALSE(rig.run->overridden);
    EXPECT_FLOAT_EQ(rig.run->endTransition, 0.0f) << "at once";
    // Starts the same ride again after the death, which shows both that it can be reused and that
    // the getaway speed does not carry over.
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 35.0f) << "the trigger was used up";
}

// A ride lays its line 2 s of the climb's mean speed ahead at the flight
// height, under the runner's anchor, over its flight's length; a restart
// in flight lays it anew in the same object; the ride's end pops it out,
// the run's end removes it. The getaway lays none; without templates the
// ride flies on without a line.
TEST(DroneRidePowerupTest, TheRideLaysItsPickupLineAheadAndTakesItAwayAgain) {
    PowerupFixture f;
    RideRig rig(f); // its runtime first: the templates are scene objects
    // The chunk table outlives a single test, so it is emptied here and again at the end;
    // otherwise entries could point to templates of a runtime that is gone.
    Vellgate::Interactables::DroneRidePickupLine::ResetChunkTableForTests();
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
    // The chunk and line templates are made under this switched-off parent, so they serve as
    // patterns and not as objects in play.
    templates->SetActive(false);
    Engine::SceneObject* end = Engine::SceneObject::Create("End", templates->transform());
    end->AddComponent<Vellgate::Interactables::DroneRidePickupLineChunk>()->_length = 10.0f;
    Engine::SceneObject* lineTemplate = Engine::SceneObject::Create("Line", templates->transform());
    lineTemplate->AddComponent<Vellgate::Interactables::DroneRidePickupLine>()->_endChunks = {
        // Only end chunks are given, so a line can consist of nothing but its one end chunk; the
        // single chunk expected below follows from this.
        end->GetComponent<Vellgate::Interactables::DroneRidePickupLineChunk>()};
    f.data->_droneRide.droneRidePickupLines = {lineTemplate};

    Engine::Transform* anchor = Engine::SceneObject::Create("Anchor")->transform();
    rig.rider.anchor = anchor;
    rig.rider.base = 3.0f;
    rig.rider.z = 100.0f;
    rig.run->currentSpeed = 15.0f;
    // The getaway goes first, while line templates are present, so the missing line is due to the
    // getaway and not to missing data.
    rig.ride->getawayDroneTrigger = true;
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(rig.ride->currentSpawnedLine(), nullptr) << "the getaway lays no line";
    rig.ride->End();

    rig.ride->Start(PowerupOrigin::Pickup);
    auto* line = rig.ride->currentSpawnedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->transform()->parent(), anchor);
    const Engine::Vector3 at = line->transform()->position();
    EXPECT_FLOAT_EQ(at.y, 15.0f);
    // The mean of the current speed 15 and the flight speed 35 is 25; over the 2 s climb that is
    // 50, so the line starts at 100 + 50 = 150.
    EXPECT_FLOAT_EQ(at.z, 100.0f + (15.0f + (35.0f - 15.0f) * 0.5f) * 2.0f);
    ASSERT_EQ(line->currentlySpawnedChunks().size(), 1u);
    EXPECT_FLOAT_EQ(line->currentlySpawnedChunks()[0]->transform()->localPosition().z, 0.0f);

    rig.Fly(3.0f);
    // Moves the rider on so that a line laid anew must end up farther ahead. The earlier position
    // was copied by value, so it still holds the old place.
    rig.rider.z = 200.0f;
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(rig.ride->currentSpawnedLine(), line) << "the same line, laid anew";
    EXPECT_GT(line->transform()->position().z, at.z);
    rig.ride->End();
    // End only begins the pop-out. The chunks are gone for certain after RunEnded, so the two
    // checks stand on either side of that call.
    EXPECT_TRUE(line->poppingOut());
    rig.ride->RunEnded();
    EXPECT_TRUE(line->currentlySpawnedChunks().empty());

    // A second ride reads the same data with the template list now empty; it shares the first
    // ride's run and rider.
    f.data->_droneRide.droneRidePickupLines.clear();
    auto bare = std::make_shared<DroneRidePowerup>(TestSupport::MakeUpgrade(f.tiers), nullptr, &f.data->_droneRide,
                                                   f.infinite, f.bonus, rig.run);
    bare->setRider(&rig.rider);
    bare->RunStarted(nullptr);
    bare->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(bare->currentSpawnedLine(), nullptr);
    // 12 updates are 3 s, past the 2 s climb, so the ride must have reached its flight without a
    // line.
    for (int i = 0; i < 12; ++i)
        bare->Update(0.25f);
    EXPECT_FALSE(bare->inTransition()) << "it flies all the same";
    Vellgate::Interactables::DroneRidePickupLine::ResetChunkTableForTests();
}

} // namespace

namespace {

using CameraSelector = Vellgate::Core::Values::DataObjectSelector<const Vellgate::Core::Camera::CameraTransformData*>;

// The speed suit's placement is registered from its start until it speeds
// down; the drone ride's overrides the camera for the ride but not for the
// getaway.
TEST(DroneRidePowerupTest, TheSpeedSuitAndTheRideHandTheirCameraPlacements) {
    auto selector = std::make_shared<CameraSelector>();
    // The lambda holds its own reference to the selector, so the selector stays alive until the
    // type is reset at the end of the test. The setting is shared by all powerups, hence that
    // reset.
    Vellgate::Interactables::PowerupCameraData::InitializeType([selector] { return selector; });
    PowerupFixture f;
    Vellgate::Core::Camera::CameraTransformData suitCamera, rideCamera;
    f.data->_speedSuit.cameraData = &suitCamera;
    // Gives the suit a slowing phase of 1 s after its time is up, so the moment it gives the
    // camera back can be told from its end.
    f.data->_speedSuit.durationToNormalityAfterPowerup = 1.0f;
    f.data->_droneRide.droneRideCameraTransformData = &rideCamera;

    auto run = std::make_shared<ScriptedRun>();
    auto suit = std::make_shared<Vellgate::Interactables::SpeedSuitPowerup>(
        TestSupport::MakeUpgrade(f.tiers), nullptr, &f.data->_speedSuit, f.infinite, f.bonus, run);
    suit->RunStarted(nullptr);
    suit->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(selector->activeDataProvider(), suit.get());
    EXPECT_EQ(suit->dataObject().value(), &suitCamera);
    // Stops at the first update that slows the suit down. The limit of 41 updates, or 10.25 s,
    // keeps the test from looping forever if that never happens; the assertion after it then
    // fails.
    for (int i = 0; i < 41 && !suit->isSpeedingDown(); ++i)
        suit->Update(0.25f);
    ASSERT_TRUE(suit->isSpeedingDown());
    EXPECT_EQ(selector->activeDataProvider(), nullptr) << "given back as it speeds down";

    // The rig comes only now, when the suit has given the camera back, so an empty selector after
    // the getaway's start shows that the getaway registered nothing.
    RideRig rig(f);
    rig.ride->getawayDroneTrigger = true;
    rig.ride->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(selector->activeDataProvider(), nullptr) << "the getaway keeps the camera";
    rig.ride->End();
    rig.ride->Start(PowerupOrigin::Pickup);
    // The ordinary ride registers itself as the provider, and its End takes it out again at once.
    EXPECT_EQ(selector->activeDataProvider(), rig.ride.get());
    EXPECT_EQ(rig.ride->dataObject().value(), &rideCamera);
    rig.ride->End();
    EXPECT_EQ(selector->activeDataProvider(), nullptr);
    Vellgate::Interactables::PowerupCameraData::ResetTypeForTests();
}

} // namespace
