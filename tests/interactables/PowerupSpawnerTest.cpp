// Powerup spawners: the weighted draw with its modifier, worlds,
// connections, blocking and online overrides; the re-rolls on a blocker's
// start, infinite periods, mission starts and the developer key; the single
// spawners' fixed pickups.

#include "PowerupSpawnerFixture.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "interactables/PowerupSpawnerConnection.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Interactables::PowerupOrigin;
using Interactables::PowerupType;
using Interactables::PowerupWeightModifier;
using Interactables::SinglePowerupSpawner;
using Interactables::WeightedPowerupSpawner;
using SpawnType = SinglePowerupSpawner::SpawnType;

// The fixture's Weighted and Single already initialize their spawners with this world.
constexpr auto Main = static_cast<Level::LevelWorld>(1);
constexpr auto Rooftops = static_cast<Level::LevelWorld>(2);

TEST(WeightedPowerupSpawner, DrawsByWeightRaisedByTheMissionModifierButNeverLowered) {
    struct Case {
        const char* name;
        std::optional<PowerupWeightModifier> modifier;
        // The expected share is the magnet's weight over the sum: 1 / (1 + 3) = 0.25, and with
        // modifier 2 it is 2 / (2 + 3) = 0.4. A modifier of 0.5 would give about 0.14 if it were
        // allowed to lower the weight.
        double magnetShare;
    };
    const Case cases[] = {
        {"weights 1 and 3", std::nullopt, 0.25},
        {"modifier 2 for the magnet", PowerupWeightModifier{PowerupType::CoinMagnet, 2.0f}, 0.4},
        {"a modifier below 1 counts as 1", PowerupWeightModifier{PowerupType::CoinMagnet, 0.5f}, 0.25},
        {"a modifier for another kind", PowerupWeightModifier{PowerupType::DoubleJump, 5.0f}, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupSpawnerFixture f;
        // Reseeding in each case gives every case the same random sequence, whatever ran before
        // it.
        Engine::Random::ResetShared(7);
        auto* spawner = f.Weighted({{PowerupType::CoinMagnet, 1.0f}, {PowerupType::Shield, 3.0f}});
        // The modifier reaches the spawner through the mission start event. Without one, no event
        // is raised and the plain weights are tested.
        if (c.modifier) f.context->events.OnMicroMissionStarted(c.modifier);
        auto draws = f.Draws(*spawner, 4000);
        // Over 4000 draws the share has a standard deviation below 0.01, so 0.03 leaves room for
        // chance but still tells 0.25 from 0.4.
        EXPECT_NEAR(draws[PowerupType::CoinMagnet] / 4000.0, c.magnetShare, 0.03);
        // The two counts filling all the draws shows that no draw came out as None.
        EXPECT_EQ(draws[PowerupType::CoinMagnet] + draws[PowerupType::Shield], 4000);
        f.context->events.OnMicroMissionModified();
        auto after = f.Draws(*spawner, 4000);
        EXPECT_NEAR(after[PowerupType::CoinMagnet] / 4000.0, 0.25, 0.03) << "a mission's end drops its modifier";
    }
}

TEST(WeightedPowerupSpawner, TheDroneRideOnlyInMainAndMicroMissionsOnlyWhenFree) {
    PowerupSpawnerFixture f;
    auto* spawner = f.Weighted({{PowerupType::DroneRide, 1.0f}, {PowerupType::MicroMission, 1.0f}});
    auto main = f.Draws(*spawner, 200);
    EXPECT_GT(main[PowerupType::DroneRide], 0);
    EXPECT_GT(main[PowerupType::MicroMission], 0);
    // With the world changed and a mission running, both entries drop out, so each draw must give
    // None rather than fall back to an excluded kind.
    spawner->Initialize(Rooftops);
    f.context->missionRunning = true;
    EXPECT_EQ(f.Draws(*spawner, 200)[PowerupType::None], 200)
        << "no drone ride outside Main, no mission while one runs";
    spawner->Initialize(Main);
    f.context->missionRunning = false;
    f.context->missionsUnlocked = false;
    // Back in Main the drone ride is the one candidate left, since the lock alone is enough to
    // exclude the mission.
    EXPECT_EQ(f.Draws(*spawner, 200)[PowerupType::DroneRide], 200) << "locked micro missions are never drawn";
}

TEST(WeightedPowerupSpawner, AConnectedSpawnersPickupBlocksItsKindUntilItGoes) {
    PowerupSpawnerFixture f;
    auto* other = f.Weighted({{PowerupType::Shield, 1.0f}});
    auto* spawner = f.Weighted({{PowerupType::Shield, 1.0f}, {PowerupType::CoinMagnet, 1.0f}});
    auto* connection = spawner->sceneObject()->AddComponent<Interactables::PowerupSpawnerConnection>();
    connection->_connectedSpawners.push_back(other);
    // Awake is called by hand here because Weighted made the spawner before the connection
    // component existed.
    spawner->Awake();
    // The neighbour keeps its shield out during the 200 draws below. The block depends on what it
    // has spawned, not on its weights.
    other->SpawnObjects(true);
    ASSERT_EQ(other->spawnResult(), PowerupType::Shield);
    EXPECT_EQ(f.Draws(*spawner, 200)[PowerupType::CoinMagnet], 200);
    other->DespawnObjects();
    EXPECT_GT(f.Draws(*spawner, 200)[PowerupType::Shield], 0) << "a despawned neighbour blocks no more";
}

TEST(PowerupSpawners, ARunningBlockerSkipsItsKindAndRerollsAVisiblePickup) {
    PowerupSpawnerFixture f;
    f.data->_powerupBlockSpawningMatrix = Matrix({{4, 8}}); // power gloves block the speed suit
    // The matrix is written before Initialize, which takes the place of the data's earlier setup.
    f.data->Initialize("PowerupData");
    auto* ahead = f.Weighted({{PowerupType::SpeedSuit, 1.0f}});
    ahead->SpawnObjects(true);
    ASSERT_EQ(ahead->spawnResult(), PowerupType::SpeedSuit);
    // The magnet's tiny weight makes the first draw a speed suit in about 9999 of 10000 cases. Yet
    // once the suit is blocked the magnet is the sole candidate, so a wrong re-roll of this
    // spawner would show up as a magnet.
    auto* behind = f.Weighted({{PowerupType::SpeedSuit, 1.0f}, {PowerupType::CoinMagnet, 0.0001f}});
    behind->SpawnObjects(true);
    behind->spawnedPickup()->setActive(false);

    // The start reaches the spawners through the handler's events, so the re-roll has already
    // happened when this call returns.
    f.set.powerGloves->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(ahead->spawnResult(), PowerupType::None) << "the visible pickup was drawn again, with nothing left";
    EXPECT_FALSE(ahead->currentlySpawned());
    EXPECT_EQ(f.context->rerolled["speedsuitpowerup"], 1);
    // Both spawners had drawn a speed suit, which counted 2, and the one re-roll brings it down to
    // 1.
    EXPECT_EQ(f.context->spawned["speedsuitpowerup"], 1) << "the re-roll took its spawn back";
    EXPECT_EQ(behind->spawnResult(), PowerupType::SpeedSuit) << "a hidden pickup is not re-rolled";

    // A spawner made while the blocker runs leaves the suit out of the draw from the start, so the
    // magnet takes all 100.
    auto* more = f.Weighted({{PowerupType::SpeedSuit, 1.0f}, {PowerupType::CoinMagnet, 1.0f}});
    EXPECT_EQ(f.Draws(*more, 100)[PowerupType::CoinMagnet], 100);
    // A single spawner has no other kind to fall back on, so a blocked pickup means an empty
    // spawn.
    auto* single = f.Single(SpawnType::SpeedSuit);
    single->SpawnObjects(true);
    EXPECT_FALSE(single->currentlySpawned());
    EXPECT_EQ(single->spawnResult(), PowerupType::None);
}

TEST(WeightedPowerupSpawner, OnlineOverridesLayOverTheDesignerWeights) {
    using Interactables::WeightedSpawnerOverrideList;
    PowerupSpawnerFixture f;
    auto* spawner = f.Weighted({{PowerupType::CoinMagnet, 1.0f}, {PowerupType::Shield, 1.0f}});
    // Each wrong reading would show: applying the other key's entry would zero the shield, and
    // letting the later magnet entry win would give the magnet weight 9. The right reading leaves
    // the magnet at 0 and the shield at 1.
    f.context->overrides = std::make_shared<WeightedSpawnerOverrideList>(
        WeightedSpawnerOverrideList{{"otherSpawnData", {{"Shield", 0.0f}}},
                                    {"SuperPowerupSpawnDATA", {{"coinmagnet", 0.0f}, {"coinmagnet", 9.0f}}}});
    spawner->OnSettingsDownloaded();
    EXPECT_EQ(f.Draws(*spawner, 200)[PowerupType::Shield], 200)
        << "key and name match ignoring case; the first entry wins";
    EXPECT_FLOAT_EQ(f.tables[0]->weights[0].weight(), 1.0f) << "the designer table is not written";

    // A null list means the settings carried no override array, which differs from the array below
    // that names this key with no entries.
    f.context->overrides.reset();
    spawner->OnSettingsDownloaded();
    EXPECT_EQ(f.Draws(*spawner, 200)[PowerupType::Shield], 200) << "settings without the array keep the override";

    f.context->overrides =
        std::make_shared<WeightedSpawnerOverrideList>(WeightedSpawnerOverrideList{{"superPowerupSpawnData", {}}});
    spawner->OnSettingsDownloaded();
    // Equal weights give about 100 magnets in 200 draws, so 50 is a bound chance will hardly miss.
    EXPECT_GT(f.Draws(*spawner, 200)[PowerupType::CoinMagnet], 50) << "a removed override restores the designer weight";
}

TEST(PowerupSpawners, AnInfinitePeriodRerollsWeightedPickupsAndRemovesSingleOnes) {
    PowerupSpawnerFixture f;
    auto* weighted = f.Weighted({{PowerupType::Shield, 1.0f}});
    weighted->SpawnObjects(true);
    auto* single = f.Single(SpawnType::Shield);
    single->SpawnObjects(true);
    ASSERT_TRUE(single->currentlySpawned());
    // The magnet is added after the first spawn, which makes that spawn certain to be a shield.
    // The spawner points at the table, not at its entries, so the vector may reallocate.
    f.tables[0]->weights.push_back({});
    f.tables[0]->weights.back().powerupType = PowerupType::CoinMagnet;
    f.infinite->secondsLeft["shieldpowerup"] = 100.0;
    // The shield must be running as infinite with more than ten seconds left, and updated once,
    // before it stops allowing spawns. Otherwise the re-roll could draw it again.
    f.set.shield->Start(PowerupOrigin::Infinite);
    f.handler->Update(0.1f);
    ASSERT_FALSE(f.set.shield->allowSpawn());

    f.infinite->activated.Publish("shieldpowerup");
    EXPECT_EQ(weighted->spawnResult(), PowerupType::CoinMagnet);
    EXPECT_TRUE(weighted->SpawnedObjectsActive());
    EXPECT_FALSE(single->currentlySpawned()) << "the single pickup is taken away, not replaced";
    EXPECT_EQ(single->spawnedPickup(), nullptr);

    // The magnet came from a re-roll, not from a SpawnObjects call, so this checks that the
    // replacement pickup is also listened to.
    f.infinite->activated.Publish("coinmagnetpowerup");
    EXPECT_EQ(f.context->rerolled["coinmagnetpowerup"], 1) << "a re-rolled pickup still follows infinite periods";
}

TEST(SinglePowerupSpawner, ShortenedPickupsSpawnWhileTheirPowerupIsInfinite) {
    PowerupSpawnerFixture f;
    f.infinite->secondsLeft["speedsuitpowerup"] = 100.0;
    f.set.speedSuit->Start(PowerupOrigin::Infinite);
    f.handler->Update(0.1f);
    auto* plain = f.Single(SpawnType::SpeedSuit);
    auto* shortened = f.Single(SpawnType::ShortenedSpeedSuit);
    plain->SpawnObjects(true);
    shortened->SpawnObjects(true);
    EXPECT_FALSE(plain->currentlySpawned());
    EXPECT_TRUE(shortened->currentlySpawned());
    // The shortened pickup reports the same powerup type as the plain one, so the cast below is
    // what tells the two apart.
    EXPECT_EQ(shortened->spawnResult(), PowerupType::SpeedSuit);
    EXPECT_NE(dynamic_cast<Interactables::ShortenedSpeedSuitPickup*>(shortened->spawnedPickup()), nullptr);
    // The refused plain spawn is not counted, so the 1 belongs to the shortened pickup.
    EXPECT_EQ(f.context->spawned["speedsuitpowerup"], 1);
}

TEST(SinglePowerupSpawner, NamesItselfByItsSpawnType) {
    PowerupSpawnerFixture f;
    const std::pair<SpawnType, const char*> names[] = {
        {SpawnType::CoinMagnet, "CoinMagnet"},     {SpawnType::Keycard, "Keycard"},
        {SpawnType::PowerGlove, "PowerGlove"},     {SpawnType::ShortenedSlowFall, "ShortenedSlowFall"},
        {SpawnType::MicroMission, "MicroMission"}, {SpawnType::UnskippableDoubleJump, "UnskippableDoubleJump"},
    };
    auto* spawner = f.Single(SpawnType::CoinMagnet);
    for (auto [type, name] : names) {
        // The name follows the current field value, so one spawner can step through the types
        // without being made anew.
        spawner->_spawnType = type;
        EXPECT_EQ(spawner->spawnerName(), name);
    }
    EXPECT_EQ(spawner->spawnCount(), 1);
    // No pickup matches 17, and the error appears when the spawn is tried, not when the field is
    // set.
    spawner->_spawnType = static_cast<SpawnType>(17);
    EXPECT_THROW(spawner->SpawnObjects(true), Engine::ArgumentOutOfRangeError);
}

TEST(WeightedPowerupSpawner, AMissionStartRerollsAMissionPickup) {
    PowerupSpawnerFixture f;
    // The shield's weight of 0 keeps it from being drawn even when it is the last entry left, so
    // the re-roll below ends in None.
    auto* spawner = f.Weighted({{PowerupType::MicroMission, 1.0f}, {PowerupType::Shield, 0.0f}});
    spawner->SpawnObjects(true);
    ASSERT_EQ(spawner->spawnResult(), PowerupType::MicroMission);
    // The flag must be set before the event, because the re-roll happens inside it and asks the
    // context whether a mission is running. In the other order the mission could be drawn again.
    f.context->missionRunning = true;
    f.context->events.OnMicroMissionStarted(std::nullopt);
    EXPECT_EQ(spawner->spawnResult(), PowerupType::None);
    EXPECT_EQ(f.context->rerolled["micromissionpowerup"], 1);
}

TEST(WeightedPowerupSpawner, TheDeveloperRerollKeyWorksOnlyInDeveloperBuilds) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "dev build" : "release build");
        PowerupSpawnerFixture f;
        // The input system keeps a pointer to this source, so the source is declared first and
        // destroyed last.
        Engine::ScriptedInputSource keys{100.0f};
        Engine::InputSystem input{f.runtime.loop(), &keys};
        f.context->developerKeys = developer;
        auto* spawner = f.Weighted({{PowerupType::CoinMagnet, 1.0f}});
        spawner->SpawnObjects(true);
        f.runtime.RunFrame();
        // The keys are scripted for the coming frame, since input for a frame that has already run
        // would not be seen.
        const int next = Engine::Time::frameCount() + 1;
        keys.Key(next, Engine::KeyCode::LeftControl, 3);
        keys.Key(next, Engine::KeyCode::R);
        f.runtime.RunFrames(3);
        EXPECT_EQ(f.context->rerolled["coinmagnetpowerup"], developer ? 1 : 0);
        // The magnet is the sole entry, so a re-roll draws it again and a pickup is visible in
        // both builds. The counter is what tells them apart.
        EXPECT_TRUE(spawner->SpawnedObjectsActive());
    }
}

} // namespace
} // namespace Vellgate::Tests
