// Powerup pickups in a run through the real composition root: a pickup
// from the content's pool, touched by the runner's detection, starts its
// powerup for the current tier of the workshop upgrade the save owns; a
// keycard is held by the run until a gate uses it.

#include <gtest/gtest.h>

#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/IDataObjectSelector.h"
#include "economy/PurchaseData.h"
#include "engine/physics/Collider.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/KeycardPickup.h"
#include "interactables/KeycardService.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/HackBallPickup.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/SpeedBoostPickup.h"
#include "run/HackBallGameMode.h"
#include "run/IRunData.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/MicroMissions.h"
#include "economy/records/IUnlockService.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPowerup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateNormal.h"
#include "run/character/ICharacter.h"
#include "run/character/InteractableObjectDetection.h"
#include "run/level/ILevel.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Interactables::DurationPowerup;
using Interactables::Powerup;

bool InNormalRun(const StartupHarness& game) {
    auto* machine = game.machine();
    auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
}

// A fresh start in a normal run, its intro skipped.
bool StartInNormalRun(StartupHarness& game) {
    game.Start();
    if (game.StepUntilMenu(600) <= 0) return false;
    if (!Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false)) return false;
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame) game.Step();
    return InNormalRun(game);
}

// The runner's interactable detection meets a pickup just ahead of it.
template <class TPickup>
void Touch() {
    Engine::Transform* runner = Service::Get<Run::IGameController>()->currentRun()->level()->character()->transform();
    auto* detection = runner->sceneObject()->GetComponentInChildren<Run::Character::InteractableObjectDetection>(true);
    ASSERT_NE(detection, nullptr);
    TPickup* pickup =
        TPickup::Spawn(nullptr, runner->position() + Engine::Vector3(0.0f, 0.0f, 0.5f), Engine::QuaternionIdentity);
    detection->OnTriggerEnter(*pickup->sceneObject()->template GetComponent<Engine::Collider>());
    EXPECT_FALSE(pickup->active()) << "the reaction hides the pickup";
}

TEST(PowerupPickupStartup, APickedUpPowerupLastsTheCurrentTierOfItsUpgrade) {
    struct Case {
        const char* name;
        std::vector<std::string> ownedTiers;
        std::size_t tier;
    };
    const std::vector<Case> cases = {
        {"a fresh save: the free first tier", {}, 0},
        {"two tiers bought", {"CoinMagnetDuration1", "CoinMagnetDuration2"}, 1},
        {"the second without the first: still the first", {"CoinMagnetDuration2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupHarness game("powerup-duration");
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (!c.ownedTiers.empty()) {
            // Bought in an earlier session: the next start's upgrades read them.
            auto save = Service::Get<Persistence::Save::ISaveGame>();
            for (const std::string& id : c.ownedTiers) save->inventory().AddItem(id, 1);
            ASSERT_TRUE(save->Save());
            game.Restart();
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        const auto& tiers = Service::Get<App::States::AppLoadingStatePayload>()->purchaseData->upgrades().coinMagnet.duration;
        ASSERT_GT(tiers.size(), c.tier);
        const float expected = tiers[c.tier].tierValue();
        ASSERT_GT(expected, 0.0f);
        EXPECT_EQ(Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration->currentTierValue(1.0f), expected);

        ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame) game.Step();
        ASSERT_TRUE(InNormalRun(game));
        auto powerups = Service::Get<Interactables::PowerupHandler>();
        powerups->EndAllPowerups();
        Touch<Interactables::CoinMagnetPickup>();
        DurationPowerup* magnet = powerups->coinMagnetPowerup();
        ASSERT_EQ(magnet->state(), Powerup::State::Active);
        EXPECT_FLOAT_EQ(magnet->duration(), expected);
        game.Step(30);
        EXPECT_LT(magnet->timeLeft(), expected) << "the run counts it down";
        EXPECT_GT(magnet->timeLeft(), expected - 1.0f);
    }
}

// From the menu into a normal run with no powerup running.
void StartNormalRunWithoutPowerups(StartupHarness& game) {
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame) game.Step();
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
    EXPECT_FLOAT_EQ(powerups->shieldPowerup()->duration(),
                    Service::Get<App::States::AppLoadingStatePayload>()->purchaseData->upgrades().shield.duration[0].tierValue());
}

TEST(PowerupPickupStartup, AKeycardTakenInARunIsHeldUntilAGateUsesIt) {
    StartupHarness game("keycard-pickup");
    ASSERT_TRUE(StartInNormalRun(game));
    auto keycards = Service::Get<Interactables::KeycardService>();
    const Run::IRunData* data = Service::Get<Run::IGameController>()->currentRun()->runData();
    ASSERT_FALSE(keycards->HasKeycard());
    Touch<Interactables::KeycardPickup>();
    EXPECT_TRUE(keycards->HasKeycard());
    EXPECT_TRUE(data->hasKeycard().value());

    auto* gate = game.runtime->scenes().CreateObject("Gate")->AddComponent<Interactables::KeycardTriggerAction>();
    gate->OnPlayerCollision(nullptr);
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
    for (float z : {20.0f, 40.0f, 60.0f, 80.0f})
        ahead.push_back(Interactables::CoinPickup::Spawn(nullptr, runner->position() + Engine::Vector3(9.0f, 5.0f, z),
                                                         Engine::QuaternionIdentity));
    Touch<Interactables::CoinMultiplierPickup>();
    ASSERT_EQ(powerups->coinMultiplierPowerup()->state(), Powerup::State::Active);
    EXPECT_EQ(ahead.back()->value(), 1) << "the far coins wait for the wave";
    game.Step(90);
    for (auto* coin : ahead) EXPECT_EQ(coin->value(), 2);
    auto* late = Interactables::CoinPickup::Spawn(nullptr, runner->position() + Engine::Vector3(9.0f, 5.0f, 50.0f),
                                                  Engine::QuaternionIdentity);
    EXPECT_EQ(late->value(), 2) << "spawned during the powerup: doubled at once";
    powerups->coinMultiplierPowerup()->End();
    game.Step(90);
    for (auto* coin : ahead) EXPECT_EQ(coin->value(), 1);
    EXPECT_EQ(late->value(), 1);
    for (auto* coin : ahead) coin->Despawn();
    late->Despawn();
}

TEST(PowerupPickupStartup, AMicroMissionPickupStartsAMissionOfTheContentsSet) {
    StartupHarness game("micro-mission-pickup");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    auto missions = Service::Get<Economy::IMicroMissions>();
    auto* controller = dynamic_cast<Economy::MicroMissions*>(missions.get());
    ASSERT_NE(controller, nullptr);
    Service::Get<Economy::IUnlockService>()->Unlock(*controller);
    Touch<Interactables::MicroMissionPickup>();
    const Economy::IMicroMission* mission = missions->current();
    ASSERT_NE(mission, nullptr) << "the content's set has missions that can start";
    EXPECT_FALSE(mission->objective().empty());
    EXPECT_EQ(mission->objective().find("MicroMission"), std::string::npos) << "the objective's text is localized";
    EXPECT_GT(mission->goal(), 0.0f);
}

TEST(PowerupPickupStartup, SpeedBoostsAndHackBallsAreTakenButDoNothingInTheEndlessMode) {
    StartupHarness game("speed-boost-hack-ball");
    StartNormalRunWithoutPowerups(game);
    if (::testing::Test::HasFatalFailure()) return;
    int hackBalls = 0;
    Engine::Subscription counting = Run::HackBallGameMode::hackBallPickedUp().Subscribe([&] { ++hackBalls; });
    Run::IRunData* data = Service::Get<Run::IGameController>()->currentRun()->runData();
    ASSERT_NE(data, nullptr);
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
    EXPECT_TRUE(line->poppingOut());
    EXPECT_NE(cameraSelector->activeDataProvider(), ride);
}

} // namespace
} // namespace Vellgate::Tests
