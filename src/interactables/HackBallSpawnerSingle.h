#pragma once
// A chunk's one hack ball: spawns a HackBallPickup at its own transform
// with its own id (fixed for the spawner's life, a copy takes a new one),
// so a pooled chunk that comes back in the same run spawns a pickup whose
// ball is already in the run data, and despawns it with the chunk.

#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

#include <string>

namespace Vellgate::Interactables {

class HackBallSpawnerSingle : public InteractableObjectSpawner {
public:
    HackBallSpawnerSingle();
    HackBallSpawnerSingle(const HackBallSpawnerSingle& other);

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    const std::string& id() const { return _id; }
    int spawnedCount() const { return _container.count(); }

    static void Reflect(Engine::TypeBuilder<HackBallSpawnerSingle>& t);

private:
    ObjectContainer _container;
    std::string _id;
};

} // namespace Vellgate::Interactables
