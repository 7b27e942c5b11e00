/*
 * Lays out a straight row of coins and takes them back later. SpawnObjects appends a pool handle
 * per coin, and DespawnObjects and spawnedCount work through these handles, passing over those
 * that no longer resolve. Since only DespawnObjects empties the list, the two calls have to
 * alternate for it to describe a single row.
 */
#include "interactables/CoinSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

// The handles are left out on purpose: a copy that held them would despawn coins belonging to the
// other spawner.
CoinSpawner::CoinSpawner(const CoinSpawner& other)
    : InteractableObjectSpawner(other), _count(other._count), _spacing(other._spacing) {}

void CoinSpawner::OnCloned(const Engine::CloneMap& map) {
    InteractableObjectSpawner::OnCloned(map);
    if (_count <= 0) return;
    // Room is made for the _count held at cloning; raising it later can make the first spawn
    // allocate.
    _spawned.reserve(static_cast<std::size_t>(_count));
    transform()->ReserveChildren(transform()->childCount() + _count);
}

void CoinSpawner::SpawnObjects(bool spawnActive) {
    const auto& pool = CoinPickup::pool();
    if (!pool) return;
    Engine::Transform* own = transform();
    // Positions are worked out in world space: at the origin facing +z, a _count of 3 and a
    // _spacing of 2 give z = 0, 2 and 4.
    const Engine::Vector3 start = own->position();
    const Engine::Vector3 forward = own->forward();
    const Engine::Quaternion rotation = own->rotation();
    for (int i = 0; i < _count; ++i) {
        // Finished like any spawn, so the coin resets its models and the
        // level's spin sees it.
        CoinPickup* coin =
            CoinPickup::Spawn(pool->Get(own, start + forward * (_spacing * static_cast<float>(i)), rotation));
        if (!spawnActive) coin->setActive(false);
        _spawned.push_back(pool->HandleOf(coin));
    }
}

void CoinSpawner::DespawnObjects() {
    for (auto& handle : _spawned)
        if (CoinPickup* coin = handle.get()) coin->Despawn();
    // Clearing keeps the vector's capacity, so the reserved room serves the next spawn too.
    _spawned.clear();
}

int CoinSpawner::spawnedCount() const {
    int count = 0;
    for (const auto& handle : _spawned)
        if (handle.get()) ++count;
    return count;
}

void CoinSpawner::Reflect(Engine::TypeBuilder<CoinSpawner>& t) {
    t.Name("CoinSpawner")
        .Base<InteractableObjectSpawner>()
        .Field("_count", &CoinSpawner::_count)
        .Field("_spacing", &CoinSpawner::_spacing);
}

} // namespace Vellgate::Interactables
