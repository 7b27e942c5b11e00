#pragma once
// One coin (by chance a five-coin in the endless mode) at the spawner's
// own position, always at base level 1: a pooled coin keeps nothing of the
// level its previous spawner gave it.

#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

#include <string>

namespace Vellgate::Interactables {

class CoinSpawnerSingle : public InteractableObjectSpawner {
public:
    CoinSpawnerSingle() = default;
    CoinSpawnerSingle(const CoinSpawnerSingle& other)
        : InteractableObjectSpawner(other), spawnerName(other.spawnerName) {}

    std::string spawnerName = "CoinSpawnerSingle";

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override { _container.DespawnAll(); }
    int spawnCount() const { return 1; }
    int spawnedCount() const { return _container.count(); }

    static void Reflect(Engine::TypeBuilder<CoinSpawnerSingle>& t);

private:
    ObjectContainer _container;
};

} // namespace Vellgate::Interactables
