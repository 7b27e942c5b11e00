/*
 * Moves pooled instances in and out of a spawner's place, recursing through spawners inside them.
 * Load looks up the pool, Spawn fills _poolObjectInstance and _nestedSpawners, and Despawn walks
 * that list before returning the instance.
 */
#include "level/art/PooledSceneObjectSpawnerBase.h"

#include "core/pools/PoolFactory.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace Vellgate::Level::Art {

// Copying the runtime state would let two spawners despawn one instance. A new designer field must
// be added here by hand.
PooledSceneObjectSpawnerBase::PooledSceneObjectSpawnerBase(const PooledSceneObjectSpawnerBase& other)
    : Engine::Behaviour(other), _spawnWithChunk(other._spawnWithChunk),
      _containsNestedSpawners(other._containsNestedSpawners), _resetLocalScale(other._resetLocalScale),
      _maxNestingLevel(other._maxNestingLevel) {}

void PooledSceneObjectSpawnerBase::Spawn() { SpawnInternal(0, _maxNestingLevel); }

void PooledSceneObjectSpawnerBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    if (pooledObjectTemplate()) transform()->ReserveChildren(transform()->childCount() + 1);
}

void PooledSceneObjectSpawnerBase::Load() {
    if (_loaded) return;
    UpdatePoolReference();
    _loaded = true;
}

void PooledSceneObjectSpawnerBase::UpdatePoolReference() {
    // An empty template leaves the earlier pool in place, which is why SpawnInternal checks both.
    // A template changed after Load takes effect only once this is called again.
    if (pooledObjectTemplate()) _pool = GetPoolReference();
}

Core::Pools::IPool* PooledSceneObjectSpawnerBase::GetPoolReference() {
    return Core::Pools::PoolFactory::GetPoolForTemplate<Core::Pools::PooledSceneObject>(
               pooledObjectTemplate()->sceneObject())
        .get();
}

void PooledSceneObjectSpawnerBase::SpawnInternal(int nestedLevel, int maxNestedLevel) {
    if (!_pool) return;
    if (!pooledObjectTemplate()) return;
    Engine::Transform* own = transform();
    const std::optional<Engine::Vector3> scale =
        _resetLocalScale ? std::optional<Engine::Vector3>(Engine::Vector3(1.0f)) : std::nullopt;
    _poolObjectInstance = _pool->Get(own, own->position(), own->rotation(), scale);
    // Forgetting the spawners of an earlier instance keeps Despawn off
    // objects that instance may since have lent to another spawner.
    _nestedSpawners.clear();
    // The limit is the top spawner's: with 1, its instance (level 0) and those directly nested
    // (level 1) spawn, and nothing deeper.
    if (nestedLevel >= maxNestedLevel || !_containsNestedSpawners) return;
    // Collected before any nested spawn, so spawners arriving with nested instances are left to
    // their own parent spawner.
    _poolObjectInstance->transform()->sceneObject()->GetComponentsInChildren(_nestedSpawners, true);
    for (PooledSceneObjectSpawnerBase* nested : _nestedSpawners) {
        // Owners load just the top spawner; nested ones are loaded on first use.
        if (!nested->_loaded) {
            nested->UpdatePoolReference();
            nested->_loaded = true;
        }
        nested->SpawnInternal(nestedLevel + 1, maxNestedLevel);
    }
}

void PooledSceneObjectSpawnerBase::Despawn() {
    if (!_poolObjectInstance) return;
    if (_containsNestedSpawners)
        for (PooledSceneObjectSpawnerBase* nested : _nestedSpawners)
            nested->Despawn();
    Core::Pools::IPoolObject* instance = _poolObjectInstance;
    // Cleared before the call, so a repeated Despawn does nothing and customised spawners can
    // recognise the next spawn as fresh.
    _poolObjectInstance = nullptr;
    instance->Despawn();
}

void PooledSceneObjectSpawnerBase::Reflect(Engine::TypeBuilder<PooledSceneObjectSpawnerBase>& t) {
    t.Name("PooledSceneObjectSpawnerBase")
        .Base<Engine::Behaviour>()
        .Field("_spawnWithChunk", &PooledSceneObjectSpawnerBase::_spawnWithChunk)
        .Field("_containsNestedSpawners", &PooledSceneObjectSpawnerBase::_containsNestedSpawners)
        .Field("_resetLocalScale", &PooledSceneObjectSpawnerBase::_resetLocalScale)
        .Field("_maxNestingLevel", &PooledSceneObjectSpawnerBase::_maxNestingLevel);
}

} // namespace Vellgate::Level::Art
