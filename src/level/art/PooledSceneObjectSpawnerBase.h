#pragma once
// Stands in a chunk (or in another pooled template) for one pooled object:
// Spawn takes an instance of its template from the template's pool and puts
// it at the spawner's place, under the spawner; Despawn gives it back. An
// instance may hold spawners of its own, spawned and despawned with it
// (_containsNestedSpawners) down to the top spawner's _maxNestingLevel:
// with the default 10, instances are spawned at levels 0 to 10 and the
// spawners inside a level-10 instance stay unspawned.
//
// Owners call Load once after creation, then Spawn and Despawn alternately.
// The spawner remembers only its latest instance: a second Spawn without
// Despawn leaves the first in place and forgets it.
//
// A spawner never loaded, or whose template was empty when it was loaded,
// spawns nothing and reports nothing. Reuse allocates nothing once the
// nested list has its size.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Pools {
class IPool;
class IPoolObject;
class PooledSceneObject;
} // namespace Vellgate::Core::Pools

namespace Vellgate::Level::Art {

class PooledSceneObjectSpawnerBase : public Engine::Behaviour {
public:
    static constexpr int DefaultMaxNestingLevel = 10;

    bool spawnWithChunk() const { return _spawnWithChunk; }

    virtual Core::Pools::PooledSceneObject* pooledObjectTemplate() const = 0;
    virtual void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) = 0;

    void Spawn();
    void Load();
    void UpdatePoolReference();
    void Despawn();
    virtual void SpawnInternal(int nestedLevel, int maxNestedLevel);
    virtual Core::Pools::IPool* GetPoolReference();
    // The editor's preview of a template; nothing in the game calls it.
    virtual void OnPreview(Engine::SceneObject* previewInstance) { (void)previewInstance; }

    bool loaded() const { return _loaded; }
    Core::Pools::IPoolObject* poolObjectInstance() const { return _poolObjectInstance; }

    bool _spawnWithChunk = true;
    bool _containsNestedSpawners = false;
    bool _resetLocalScale = false;
    int _maxNestingLevel = DefaultMaxNestingLevel;

    // An instance keeps room for the object it places among its children,
    // so its first spawn allocates nothing.
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PooledSceneObjectSpawnerBase>& t);

protected:
    PooledSceneObjectSpawnerBase() = default;
    // Designer fields only: a copy starts unloaded and empty.
    PooledSceneObjectSpawnerBase(const PooledSceneObjectSpawnerBase& other);

private:
    bool _loaded = false;
    Core::Pools::IPool* _pool = nullptr; // pools live as long as the application
    Core::Pools::IPoolObject* _poolObjectInstance = nullptr;
    std::vector<PooledSceneObjectSpawnerBase*> _nestedSpawners;
};

} // namespace Vellgate::Level::Art
