/*
 * Declares a spawner whose container tracks the placed boost from SpawnObjects until
 * DespawnObjects empties it.
 */
#pragma once
// One time-trial speed boost at the spawner's own position.

#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

namespace Vellgate::Interactables {

class SpeedBoostSpawnerSingle : public InteractableObjectSpawner {
public:
    SpeedBoostSpawnerSingle() = default;
    // Copies the base part alone: the copy starts with an empty container, so it neither counts
    // nor despawns the boost placed by the original.
    SpeedBoostSpawnerSingle(const SpeedBoostSpawnerSingle& other) : InteractableObjectSpawner(other) {}

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override { _container.DespawnAll(); }
    int spawnCount() const { return 0; }
    int spawnedCount() const { return _container.count(); }

    static void Reflect(Engine::TypeBuilder<SpeedBoostSpawnerSingle>& t);

private:
    ObjectContainer _container;
};

} // namespace Vellgate::Interactables
