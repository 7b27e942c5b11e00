#pragma once
// A hammer at _positionOffset, budgeted against the drone delivery: placed
// only while the hammer kind is payable, fewer hammers than the delivery's
// at-once limit are out on the track, the hammers anywhere (crates opened,
// wallet, collected this run, placed) do not yet cover every crate, and
// today's run time (this run's plus the day's earlier runs') is above the
// time the delivery requires for that many hammers.
//
// The placed count is type-wide and balanced by each spawner's own flag:
// a collected hammer counts both as collected in the run and as placed
// until its spawner despawns.

#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

#include <string>

namespace Vellgate::Interactables {

class HammerSpawnerSingle : public InteractableObjectSpawner {
public:
    HammerSpawnerSingle() = default;
    HammerSpawnerSingle(const HammerSpawnerSingle& other)
        : InteractableObjectSpawner(other), _positionOffset(other._positionOffset) {}

    Engine::Vector3 _positionOffset{0.0f, 0.5f, 0.0f};

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    std::string spawnerName() const { return "CurrencySpawnerSingle -  Hammer"; }
    int spawnCount() const { return 0; }
    int spawnedCount() const { return _container.count(); }

    static int currentSpawnCount();
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<HammerSpawnerSingle>& t);

private:
    bool _spawnedHammer = false;
    ObjectContainer _container;
};

} // namespace Vellgate::Interactables
