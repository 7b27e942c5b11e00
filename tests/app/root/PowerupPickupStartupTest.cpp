// Powerup pickups in a run through the real composition root: a pickup
// from the content's pool, touched by the runner's detection, starts its
// powerup for the current tier of the workshop upgrade the save owns; a
// keycard is held by the run until a gate uses it; a drone-ride pickup
// lifts the runner for a ride whose drone hits flash and shake.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/IDataObjectSelector.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/MicroMissions.h"
#include "economy/PurchaseData.h"
#include "economy/records/IUnlockService.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PlatformJournal.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/HackBallPickup.h"
#include "interactables/KeycardPickup.h"
#include "interactables/KeycardService.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SpeedBoostPickup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/character/ICharacter.h"
#include "run/character/InteractableObjectDetection.h"
#include "run/level/ILevel.h"
#include "ui/core/FullscreenColorEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Interactables::DurationPowerup;
using Interactables::Powerup;

// True only when two nested machines agree: the app machine is in AppRunState and the run inside
// it has reached InRunStateNormal. A missing machine, another app state or an earlier in-run state
// gives false, since dynamic_cast turns a null or a different type into null, so it can be polled
// from the first frame on.
bool InNormalRun(const StartupHarness& game) {
    auto* machine = game.machine();
    auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
}

// A fresh start in a normal run, its intro skipped.
bool StartInNormalRun(StartupHarness& game) {
    game.Start();
    // StepUntilMenu counts as failed at zero or below. The new run is asked for only once the menu
    // is up, and a refused start returns at once instead of waiting out the loop.
    if (game.StepUntilMenu(600) <= 0) return false;
    if (!Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false)) return false;
    // The wait is bounded at 600 frames, ten seconds at 60 frames a second, so a run that gets
    // stuck fails the test instead of hanging it. The state is asked again afterwards because the
    // loop also ends by running out of frames.
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
        game.Step();
    return InNormalRun(game);
}

// The runner's interactable detection meets a pickup just ahead of it.
template <class TPickup>
void Touch() {
    // Nothing in this chain is checked for null, so a run with a level and a character must be
    // under way before Touch is called.
    Engine::Transform* runner = Service::Get<Run::IGameController>()->currentRun()->level()->character()->transform();
    auto* detection = runner->sceneObject()->GetComponentInChildren<Run::Character::InteractableObjectDetection>(true);
    // A fatal assertion returns from Touch alone and the calling test goes on; it also needs a
    // function returning void, which is why Touch hands nothing back.
    ASSERT_NE(detection, nullptr);
    // The pickup lies half a unit ahead along z, the running direction, and is spawned through its
    // own type's Spawn, so one template serves each pickup kind that has Spawn, active and
    // sceneObject.
    TPickup* pickup =
        TPickup::Spawn(nullptr, runner->position() + Engine::Vector3(0.0f, 0.0f, 0.5f), Engine::QuaternionIdentity);
    // The trigger is called by hand, so no physics step has to find the overlap. The collider is
    // dereferenced unchecked: it must sit on the pickup's own object, not on a child. The reaction
    // must also hide the pickup within this call, as no frame passes before the check. A
    // drone-ride pickup stays active when taken and so does not fit here.
    detection->OnTriggerEnter(*pickup->sceneObject()->template GetComponent<Engine::Collider>());
    EXPECT_FALSE(pickup->active()) << "the reaction hides the pickup";
}

// Each case compares three readings of one number: the tier in the purchase data, the upgrade's
// current tier value and the duration of the powerup that the pickup starts.
TEST(PowerupPickupStartup, APickedUpPowerupLastsTheCurrentTierOfItsUpgrade) {
    struct Case {
        const char* name;
        std::vector<std::string> ownedTiers;
        std::size_t tier;
    };
    // The tier is an index into the duration tiers, whose entry 0 needs no purchase. Owning the
    // ids ending in 1 and 2 gives index 2. Owning only the one ending in 2 gives index 0, because
    // the tiers count without a gap from the start and the missing purchase ends the count.
    const std::vector<Case> cases = {
        {"a fresh save: the free first tier", {}, 0},
        {"two tiers bought", {"coinmagnetduration1", "coinmagnetduration2"}, 2},
        {"the third without the second: still the first", {"coinmagnetduration2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The harness lives for one pass of the loop, so each case starts its own game and tears
        // it down before the next case begins.
        StartupHarness game("powerup-duration");
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (!c.ownedTiers.empty()) {
            // Bought in an earlier session: the next start's upgrades read them.
            auto save = Service::Get<Persistence::Save::ISaveGame>();
            for (const std::string& id : c.ownedTiers)
                save->inventory().AddItem(id, 1);
            // The restart acts as a kill and writes no save of its own, so the added items reach
            // the next session only through this explicit save.
            ASSERT_TRUE(save->Save());
            game.Restart();
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        // Looked up after the possible restart, so the tiers come from the session under test. The
        // reference owns nothing and relies on the payload staying registered for the rest of the
        // pass.
        const auto& tiers =
            Service::Get<App::States::AppLoadingStatePayload>()->purchaseData->upgrades().coinMagnet.duration.tiers;
        // Guards the index below: the case with tier 2 needs at least three tiers in the content.
        ASSERT_GT(tiers.size(), c.tier);
        const float expected = tiers[c.tier].tierValue();
        ASSERT_GT(expected, 0.0f);
        // Compared exactly, without a tolerance, because the upgrade should hand out the stored
        // tier value itself and not a computed one.
        EXPECT_EQ(Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration->currentTierValue(), expected);

        ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
            game.Step();
        ASSERT_TRUE(InNormalRun(game));
        auto powerups = Service::Get<Interactables::PowerupHandler>();
        // Ends whatever is already running, so that the active state and the duration read below
        // can only come from the pickup.
        powerups->EndAllPowerups();
        Touch<Interactables::CoinMagnetPickup>();
        DurationPowerup* magnet = powerups->coinMagnetPowerup();
        ASSERT_EQ(magnet->state(), Powerup::State::Active);
        EXPECT_FLOAT_EQ(magnet->duration(), expected);
        // Thirty frames are half a second, so the time left should be about the duration minus
        // 0.5. The two bounds accept a loss of more than zero and less than one second, which
        // shows that the timer runs without tying the test to an exact frame.
        game.Step(30);
        EXPECT_LT(magnet->timeLeft(), expected) << "the run counts it down";
        EXPECT_GT(magnet->timeLeft(), expected - 1.0f);
    }
}

// From the menu into a normal run with no powerup running.
void StartNormalRunWithoutPowerups(StartupHarness& game) {
    // The assertions here leave only this helper. A caller has to look at HasFatalFailure straight
    // afterwards, or it would go on into a run that does not exist.
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
        game.Step();
    ASSERT_TRUE(InNormalRun(game));
    Service::Get<Interactables::PowerupHandler>()->EndAllPowerups();
}

TEST(PowerupPickupStartup, AShieldPickupStartsTheShieldForItsTier) {
    StartupHarness game("shield-pickup");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    Touch<Interactables::ShieldPickup>();
    ASSERT_EQ(powerups->shieldPowerup()->state(), Powerup::State::Active);
    // No upgrade was bought in this game, so the expected duration is entry 0, the tier that needs
    // no purchase.
    EXPECT_FLOAT_EQ(powerups->shieldPowerup()->duration(), Service::Get<App::States::AppLoadingStatePayload>()
                                                               ->purchaseData->upgrades()
                                                               .shield.duration.tiers[0]
                                                               .tierValue());
}

TEST(PowerupPickupStartup, AKeycardTakenInARunIsHeldUntilAGateUsesIt) {
    StartupHarness game("keycard-pickup");
    ASSERT_TRUE(StartInNormalRun(game));
    auto keycards = Service::Get<Interactables::KeycardService>();
    // A plain pointer into the current run, valid only while that run lasts; the test stays within
    // the one run.
    const Run::IRunData* data = Service::Get<Run::IGameController>()->currentRun()->runData();
    ASSERT_FALSE(keycards->HasKeycard());
    Touch<Interactables::KeycardPickup>();
    EXPECT_TRUE(keycards->HasKeycard());
    // The keycard is visible in two places, the service and the run data. Both are checked after
    // the pickup and again after the gate, so that they cannot drift apart.
    EXPECT_TRUE(data->hasKeycard().value());

    // The gate is a bare object made in the scene and not part of the level. Its collision is
    // called directly with a null argument, so this path must work without a collider.
    auto* gate = game.runtime->scenes().CreateObject("Gate")->AddComponent<Interactables::KeycardTriggerAction>();
    gate->OnPlayerCollision(nullptr);
    // The result is an optional: comparing it with a filled true rejects both a gate that refused
    // and one that holds no result yet.
    EXPECT_EQ(gate->triggerResult(), std::optional<bool>(true)) << "the gate opens";
    EXPECT_FALSE(keycards->HasKeycard()) << "and uses the keycard up";
    EXPECT_FALSE(data->hasKeycard().value());
}

TEST(PowerupPickupStartup, TheCoinMultiplierDoublesTheCoinsAheadWithItsWaveAndUndoesThemAtItsEnd) {
    StartupHarness game("coin-multiplier-wave");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    Engine::Transform* runner = Service::Get<Run::IGameController>()->currentRun()->level()->character()->transform();
    std::vector<Interactables::CoinPickup*> ahead;
    // The coins lie 9 to the side and 5 above the runner, clear of its path, so they are not
    // collected while frames pass. Their spacing along z lets the wave reach them one after
    // another.
    for (float z : {20.0f, 40.0f, 60.0f, 80.0f})
        ahead.push_back(Interactables::CoinPickup::Spawn(nullptr, runner->position() + Engine::Vector3(9.0f, 5.0f, z),
                                                         Engine::QuaternionIdentity));
    Touch<Interactables::CoinMultiplierPickup>();
    ASSERT_EQ(powerups->coinMultiplierPowerup()->state(), Powerup::State::Active);
    // No frame has passed since the touch, so the coin 80 ahead must still have its plain value of
    // 1. A doubling applied to all coins at once would fail here.
    EXPECT_EQ(ahead.back()->value(), 1) << "the far coins wait for the wave";
    // Ninety frames, 1.5 seconds, are enough for the wave to pass the farthest coin.
    game.Step(90);
    for (auto* coin : ahead)
        EXPECT_EQ(coin->value(), 2);
    // Placed from the runner's present position, which has moved on since the first coins were
    // laid. Its value is read without a step in between, so the doubling must happen during the
    // spawn.
    auto* late = Interactables::CoinPickup::Spawn(nullptr, runner->position() + Engine::Vector3(9.0f, 5.0f, 50.0f),
                                                  Engine::QuaternionIdentity);
    EXPECT_EQ(late->value(), 2) << "spawned during the powerup: doubled at once";
    // Ended early rather than waiting out the duration. The undoing gets the same 90 frames as the
    // doubling, and it must also cover the coin spawned while the powerup was active.
    powerups->coinMultiplierPowerup()->End();
    game.Step(90);
    for (auto* coin : ahead)
        EXPECT_EQ(coin->value(), 1);
    EXPECT_EQ(late->value(), 1);
    for (auto* coin : ahead)
        coin->Despawn();
    late->Despawn();
}

TEST(PowerupPickupStartup, AMicroMissionPickupStartsAMissionOfTheContentsSet) {
    StartupHarness game("micro-mission-pickup");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    auto missions = Service::Get<Economy::IMicroMissions>();
    // Unlock is given the concrete MicroMissions object, not the interface. The raw pointer
    // borrows from the shared pointer above, which has to stay in scope.
    auto* controller = dynamic_cast<Economy::MicroMissions*>(missions.get());
    ASSERT_NE(controller, nullptr);
    // The unlock comes before the touch, so the pickup meets missions that are already open.
    Service::Get<Economy::IUnlockService>()->Unlock(*controller);
    Touch<Interactables::MicroMissionPickup>();
    const Economy::IMicroMission* mission = missions->current();
    ASSERT_NE(mission, nullptr) << "the content's set has missions that can start";
    EXPECT_FALSE(mission->objective().empty());
    // A text that still contains this word is taken for a raw key that found no translation.
    EXPECT_EQ(mission->objective().find("MicroMission"), std::string::npos) << "the objective's text is localized";
    EXPECT_GT(mission->goal(), 0.0f);
}

TEST(PowerupPickupStartup, SpeedBoostsAndHackBallsAreTakenButDoNothingInTheEndlessMode) {
    StartupHarness game("speed-boost-hack-ball");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    int hackBalls = 0;
    // The counter is declared before the subscription, whose handler writes to it by reference, so
    // it is destroyed after it.
    Engine::Subscription counting = Run::HackBallGameMode::hackBallPickedUp().Subscribe([&] { ++hackBalls; });
    Run::IRunData* data = Service::Get<Run::IGameController>()->currentRun()->runData();
    ASSERT_NE(data, nullptr);
    // Compared with its value before the touch rather than with zero. Touch itself checks that
    // both pickups vanish, so together the checks show a pickup that is taken without effect.
    const int boostsBefore = data->speedBoostPickupCount().value();
    Touch<Interactables::SpeedBoostPickup>();
    Touch<Interactables::HackBallPickup>();
    EXPECT_EQ(data->speedBoostPickupCount().value(), boostsBefore) << "the endless mode offers no speed boosts";
    EXPECT_EQ(hackBalls, 0) << "not the hack-ball mode";
}

// A drone ride lifts the runner over the content's pickup line: laid ahead
// at the flight height, its drones pop in, and it pops out when the ride
// ends; the ride's camera placement overrides the camera meanwhile.
TEST(PowerupPickupStartup, ADroneRideFliesOverTheContentsPickupLine) {
    StartupHarness game("drone-ride");
    ASSERT_TRUE(StartInNormalRun(game));
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    powerups->EndAllPowerups();
    Engine::Transform* runner = Service::Get<Run::IGameController>()->currentRun()->level()->character()->transform();
    // Started directly, without a pickup, so the ride is active at once and the line and camera
    // can be checked before any frame passes.
    powerups->droneRidePowerup()->Start(Interactables::PowerupOrigin::Pickup);
    Interactables::DroneRidePowerup* ride = powerups->droneRidePowerup();
    ASSERT_EQ(ride->state(), Powerup::State::Active);
    auto cameraSelector = Service::Get<Core::Values::IDataObjectSelector<const Core::Camera::CameraTransformData*>>();
    EXPECT_EQ(cameraSelector->activeDataProvider(), ride) << "the ride's camera placement";
    ASSERT_NE(ride->dataObject().value(), nullptr) << "from the content";
    Interactables::DroneRidePickupLine* line = ride->currentSpawnedLine();
    ASSERT_NE(line, nullptr) << "the content's line template";
    EXPECT_GE(line->currentlySpawnedChunks().size(), 2u) << "line chunks and an end chunk";
    EXPECT_NEAR(line->transform()->position().y, ride->droneRideAbsoluteHeight(), 1e-3f);
    EXPECT_GT(line->transform()->position().z, runner->position().z) << "laid ahead";
    game.Step(90);
    std::vector<Interactables::DroneRideDroneObstacle*> drones;
    line->sceneObject()->GetComponentsInChildren(drones);
    EXPECT_FALSE(drones.empty()) << "its drones popped in";
    ride->End();
    // The line must outlive the end of the ride: it is read here after End, while it is still
    // popping out.
    EXPECT_TRUE(line->poppingOut());
    EXPECT_NE(cameraSelector->activeDataProvider(), ride);
}

// The drone ride of a fresh normal run with no powerup running; null
// when the run did not start.
Interactables::DroneRidePowerup* DroneRideOfANewRun(StartupHarness& game) {
    if (!StartInNormalRun(game)) return nullptr;
    // The local shared pointer is released on return. The caller's raw pointer stays good because
    // the handler remains registered as a service and keeps its powerups.
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    powerups->EndAllPowerups();
    return powerups->droneRidePowerup();
}

// The runner runs into a drone-ride pickup laid in its path: the physics'
// trigger reaches the pickup's reaction, the drone flies to the runner and
// the ride climbs 12 above the track, flies, descends and lands the runner
// on the track again, still running. A one-second flight keeps it short.
TEST(PowerupPickupStartup, ARunnerTouchingADroneRidePickupRidesAndLandsAgain) {
    StartupHarness game("drone-ride-touch");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    // Set before the helper below, which starts the game, so that the journal is in place from
    // start-up on.
    game.settings.analyticsJournal = journal;
    Interactables::DroneRidePowerup* ride = DroneRideOfANewRun(game);
    ASSERT_NE(ride, nullptr);
    ride->setShortenedDuration(1.0f);
    std::vector<std::string> phases;
    std::vector<Engine::Subscription> heard;
    heard.push_back(ride->upTransitionStarted().Subscribe([&] { phases.push_back("climb"); }));
    heard.push_back(ride->flightStarted().Subscribe([&] { phases.push_back("flight"); }));
    heard.push_back(ride->downTransitionStarted().Subscribe([&] { phases.push_back("descent"); }));
    std::vector<std::pair<std::string, std::string>> rideReport;
    // The report is written in the form the analytics event uses: text values, True or False with
    // a capital, and this order of the pairs. That lets the two be compared as a whole further
    // down.
    heard.push_back(ride->onDroneRideEnded().Subscribe([&](bool completed, int seconds, int length) {
        phases.push_back("ended");
        rideReport = {{"Duration", std::to_string(seconds)},
                      {"Length", std::to_string(length)},
                      {"Completed", completed ? "True" : "False"}};
    }));

    Engine::Transform* runner = Service::Get<Run::IGameController>()->currentRun()->level()->character()->transform();
    // Taken while the runner is still on the track; the flight height, the descent and the landing
    // are all measured from it.
    const float groundY = runner->position().y;
    // Laid 2 ahead and left for the runner to reach by running, unlike Touch, which calls the
    // detection itself. The 60 frames below cover both the contact and the drone's flight to the
    // runner.
    auto* pickup = Interactables::DroneRidePickup::Spawn(
        nullptr, runner->position() + Engine::Vector3(0.0f, 0.0f, 2.0f), Engine::QuaternionIdentity);
    for (int frame = 0; frame < 60 && ride->state() != Powerup::State::Active; ++frame)
        game.Step();
    ASSERT_EQ(ride->state(), Powerup::State::Active) << "touched, the pickup's drone reached the runner";
    EXPECT_TRUE(pickup->active()) << "the pickup stays";
    EXPECT_FALSE(pickup->_droneModel->sceneObject()->activeSelf()) << "its drone is the runner's now";
    EXPECT_TRUE(ride->rising());

    for (int frame = 0; frame < 300 && ride->rising(); ++frame)
        game.Step();
    ASSERT_FALSE(ride->rising());
    EXPECT_NEAR(runner->position().y, groundY + 12.0f, 0.5f) << "up at the flight height";
    for (int frame = 0; frame < 300 && !ride->descending(); ++frame)
        game.Step();
    ASSERT_TRUE(ride->descending());
    // A second into the descent the runner must have lost more than about one unit of the 12 it
    // climbed, which shows real movement and not just a changed flag.
    game.Step(60);
    EXPECT_LT(runner->position().y, groundY + 11.0f) << "on the way down";
    for (int frame = 0; frame < 400 && ride->state() == Powerup::State::Active; ++frame)
        game.Step();
    EXPECT_EQ(ride->state(), Powerup::State::Inactive);
    // Comparing the whole list checks the order and also that each phase was announced exactly
    // once.
    EXPECT_EQ(phases, (std::vector<std::string>{"climb", "flight", "descent", "ended"}));
    std::vector<TestSupport::LoggedEvent> reported;
    for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "DroneRideEnded") reported.push_back(std::move(event));
    ASSERT_EQ(reported.size(), 1u) << "the ride's end reaches the run's analytics";
    EXPECT_EQ(reported[0].parameters, rideReport);
    EXPECT_EQ(rideReport.at(2).second, "True") << "survived";
    // The ride turns inactive before the height is compared, so half a second is left for the
    // runner to settle on the track.
    game.Step(30);
    EXPECT_NEAR(runner->position().y, groundY, 0.1f) << "back on the track";
    EXPECT_TRUE(InNormalRun(game)) << "still running";
    pickup->Despawn();
}

// In flight, the ridden drone hits a drone of the content's line: the
// drone explodes, the in-run flash covers the screen for 0.4 s of frame
// time, the run camera shakes (the crash shake: no lives to spare) and
// the drone is gone a second later.
TEST(PowerupPickupStartup, ADroneHitInARideFlashesTheScreenAndShakesTheCamera) {
    StartupHarness game("drone-ride-hit");
    Interactables::DroneRidePowerup* ride = DroneRideOfANewRun(game);
    ASSERT_NE(ride, nullptr);
    ride->Start(Interactables::PowerupOrigin::Pickup);
    for (int frame = 0; frame < 300 && ride->rising(); ++frame)
        game.Step();
    ASSERT_FALSE(ride->rising());
    ASSERT_NE(ride->currentSpawnedLine(), nullptr);
    std::vector<Interactables::DroneRideDroneObstacle*> drones;
    ride->currentSpawnedLine()->sceneObject()->GetComponentsInChildren(drones);
    // Not every drone under the line has to be visible. The search takes one whose object is
    // active in the hierarchy and whose model is switched on, checking the model root for null
    // before using it.
    auto shown = std::find_if(drones.begin(), drones.end(), [](Interactables::DroneRideDroneObstacle* d) {
        return d->sceneObject()->activeInHierarchy() && d->modelRoot() && d->modelRoot()->sceneObject()->activeSelf();
    });
    ASSERT_NE(shown, drones.end()) << "the line's drones popped in";
    Interactables::DroneRideDroneObstacle* drone = *shown;
    auto* collider = drone->sceneObject()->GetComponentInChildren<Engine::Collider>(true);
    ASSERT_NE(collider, nullptr);

    auto camera = Service::Get<App::States::CameraMachineBehaviour>();
    ASSERT_NE(camera, nullptr);
    // Stops any shake left from the start or the climb, so that a shake seen after the hit must
    // come from the hit.
    camera->StopAllShaking();
    UI::Core::FullscreenColorEffect& flash =
        Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().Get<UI::Core::FullscreenColorEffect>(
            "fullscreenColorEffect");
    ASSERT_FALSE(flash.running());
    // The hit is reported by hand with the drone's collider. Demolition, shake and flash are
    // checked before the next frame, so all three must begin within this call.
    ride->OnObstacleHit(*collider);
    EXPECT_TRUE(drone->isDemolished());
    EXPECT_TRUE(camera->IsAnyShaking());
    EXPECT_TRUE(flash.running());
    EXPECT_TRUE(flash.sceneObject()->activeInHierarchy());
    game.Step(12);
    EXPECT_NEAR(flash.progress(), 0.5f, 0.05f) << "half of 0.4 s";
    // 12 and 14 frames make 26, about 0.43 seconds, just past the flash's 0.4 but well short of
    // the second the exploding model stays.
    game.Step(14);
    EXPECT_FALSE(flash.running());
    EXPECT_FALSE(flash.sceneObject()->activeSelf());
    EXPECT_TRUE(drone->modelRoot()->sceneObject()->activeSelf()) << "still exploding";
    // 86 frames after the hit, about 1.43 seconds, the model's second is over.
    game.Step(60);
    EXPECT_FALSE(drone->modelRoot()->sceneObject()->activeSelf()) << "gone a second after the hit";
}

} // namespace
} // namespace Vellgate::Tests
