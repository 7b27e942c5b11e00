/*
 * Sets up what a spawner test runs against, so that a test can set flags on the context, make a
 * spawner and read back what it drew. The constructor fills the pools, points the context at the
 * base fixture's handler, data and infinite service, and installs the getter through which
 * spawners reach the context. Pools and getter are type-wide state, so the destructor clears them.
 * Two of these fixtures must therefore not be alive at once: the second would replace the first
 * one's wiring, and the first to die would clear it for both.
 */
#pragma once
// Powerup spawners over the pickup fixture's runtime: pools for the powerup
// pickup classes, a scripted spawner context with the fixture's powerups,
// counters of spawns and re-rolls, and spawners made on scene objects.

#include "PickupFixture.h"
#include "interactables/IPowerupSpawnerContext.h"
#include "interactables/PowerupSpawnerEvents.h"
#include "interactables/SinglePowerupSpawner.h"
#include "interactables/WeightedPowerupSpawner.h"

#include <map>

namespace Vellgate::Tests {

class ScriptedPowerupSpawnerContext final : public Interactables::IPowerupSpawnerContext {
public:
    Interactables::PowerupHandler* powerupHandler() const override { return handler; }
    const Interactables::PowerupData* powerupData() const override { return data; }
    Interactables::IInfinitePowerupService* infinitePowerupService() const override { return infinite; }
    // This const getter returns a non-const pointer, which compiles because events is mutable.
    Interactables::PowerupSpawnerEvents* powerupSpawnerEvents() const override { return &events; }
    void PowerupSpawned(const std::string& name) override { ++spawned[name]; }
    // A re-roll cancels the spawn it replaces, so spawned is a net count: two spawns and one
    // re-roll of a name leave spawned at 1 and rerolled at 1.
    void PowerupRerolled(const std::string& name) override { --spawned[name], ++rerolled[name]; }
    bool microMissionsUnlocked() const override { return missionsUnlocked; }
    bool microMissionRunning() const override { return missionRunning; }
    std::shared_ptr<const Interactables::WeightedSpawnerOverrideList> weightedSpawnerOverrideData() const override {
        return overrides;
    }
    bool developerKeysEnabled() const override { return developerKeys; }

    // These pointers are borrowed from the fixture and are null until its constructor sets them.
    Interactables::PowerupHandler* handler = nullptr;
    const Interactables::PowerupData* data = nullptr;
    Interactables::IInfinitePowerupService* infinite = nullptr;
    mutable Interactables::PowerupSpawnerEvents events;
    std::map<std::string, int> spawned, rerolled;
    bool missionsUnlocked = true, missionRunning = false, developerKeys = false;
    std::shared_ptr<const Interactables::WeightedSpawnerOverrideList> overrides;
};

struct PowerupSpawnerFixture : PickupFixture {
    PowerupSpawnerFixture() {
        using namespace Interactables;
        MakePool<CoinMagnetPickup>(runtime, "CoinMagnet");
        MakePool<ShieldPickup>(runtime, "Shield");
        MakePool<SpeedSuitPickup>(runtime, "SpeedSuit");
        MakePool<ShortenedSpeedSuitPickup>(runtime, "ShortenedSpeedSuit");
        MakePool<DroneRidePickup>(runtime, "DroneRide");
        MakePool<MicroMissionPickup>(runtime, "MicroMission");
        context->handler = handler.get();
        context->data = data.get();
        context->infinite = infinite.get();
        std::weak_ptr<ScriptedPowerupSpawnerContext> weak = context;
        // The getter captures a weak pointer, so it does not keep the context alive and returns
        // null once the context is gone.
        AbstractPowerupSpawner::InitializeType([weak]() -> IPowerupSpawnerContext* { return weak.lock().get(); });
        context->events.RegisterEvents(*handler);
    }
    ~PowerupSpawnerFixture() {
        using namespace Interactables;
        // This body runs before the members and the base fixture are destroyed, so the getter and
        // pools are unhooked while context and runtime still exist.
        AbstractPowerupSpawner::InitializeType({});
        CoinMagnetPickup::setPool(nullptr);
        ShieldPickup::setPool(nullptr);
        SpeedSuitPickup::setPool(nullptr);
        ShortenedSpeedSuitPickup::setPool(nullptr);
        DroneRidePickup::setPool(nullptr);
        MicroMissionPickup::setPool(nullptr);
    }

    // Weights in list order; data kept by the fixture.
    Interactables::WeightedPowerupSpawner* Weighted(std::vector<std::pair<Interactables::PowerupType, float>> weights) {
        // Each table sits behind a unique_ptr because the spawner keeps its raw address: growing
        // the vector moves the pointers, not the tables.
        auto& table = tables.emplace_back(std::make_unique<Interactables::PowerupSpawnerWeightData>());
        for (auto [type, weight] : weights) {
            Interactables::PowerUpWeight entry;
            entry.powerupType = type;
            entry.weight_ = weight;
            table->weights.push_back(entry);
        }
        auto* object = Engine::SceneObject::Create("Weighted");
        object->transform()->SetParent(track, false);
        auto* spawner = object->AddComponent<Interactables::WeightedPowerupSpawner>();
        spawner->_spawnerData = table.get();
        // World 1 is what the tests call Main. A test can call Initialize again to move the
        // spawner to another world.
        spawner->Initialize(static_cast<Level::LevelWorld>(1));
        return spawner;
    }
    Interactables::SinglePowerupSpawner* Single(Interactables::SinglePowerupSpawner::SpawnType type) {
        auto* object = Engine::SceneObject::Create("Single");
        object->transform()->SetParent(track, false);
        auto* spawner = object->AddComponent<Interactables::SinglePowerupSpawner>();
        spawner->_spawnType = type;
        spawner->Initialize(static_cast<Level::LevelWorld>(1));
        return spawner;
    }
    // How often each type comes out of n spawns.
    std::map<Interactables::PowerupType, int> Draws(Interactables::WeightedPowerupSpawner& spawner, int n) {
        std::map<Interactables::PowerupType, int> counts;
        for (int i = 0; i < n; ++i) {
            // The result is read before the despawn, and a spawn that finds nothing counts under
            // None, so the counts add up to n.
            spawner.SpawnObjects(true);
            ++counts[spawner.spawnResult()];
            spawner.DespawnObjects();
        }
        return counts;
    }

    std::shared_ptr<ScriptedPowerupSpawnerContext> context = std::make_shared<ScriptedPowerupSpawnerContext>();
    std::vector<std::unique_ptr<Interactables::PowerupSpawnerWeightData>> tables;
};

} // namespace Vellgate::Tests
