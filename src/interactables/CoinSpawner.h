#pragma once
// Places a row of coins from the coin class pool: _count coins, the first
// at the spawner, each next one _spacing further along its forward. The
// currency spawners of the interactables feature replace it; it stands in
// so that chunks carry coins today.
//
// A coin that was collected (gone back to its pool) before DespawnObjects
// is left alone. Without a coin pool nothing is spawned (tests and tools
// that never ran the loading state). A copied spawner (a chunk
// instance's) allocates nothing when it spawns, even the first time.

#include "core/pools/PoolHandle.h"
#include "interactables/CoinPickup.h"
#include "interactables/InteractableObjectSpawner.h"

#include <vector>

namespace Vellgate::Interactables {

class CoinSpawner : public InteractableObjectSpawner {
public:
    CoinSpawner() = default;
    CoinSpawner(const CoinSpawner& other);

    // A copy makes room for its row, so its first spawn, however late in a
    // run, allocates nothing.
    void OnCloned(const Engine::CloneMap& map) override;
    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;

    // The coins of the latest spawn still out in the level.
    int spawnedCount() const;

    int _count = 1;
    float _spacing = 2.0f;

    static void Reflect(Engine::TypeBuilder<CoinSpawner>& t);

private:
    std::vector<Core::Pools::PoolHandle<CoinPickup>> _spawned;
};

} // namespace Vellgate::Interactables
