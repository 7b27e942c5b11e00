#pragma once
// The base of every spawner component in a chunk (coins, tokens, hammers,
// speed boosts, powerups): the chunk initialises it for its world, then
// asks it to spawn, and clears it again when the chunk goes away or its
// object group is demolished.
//
// A spawner that places many objects may place them one a frame
// (SpawnDelayed(count): none in the calling frame, then one in each
// following frame tick through SpawnDelayedObject, index 0 first, ending
// after index count - 1; nothing for a count of 0 or less), so a chunk
// coming live does not place a whole row in one frame; the spawn pauses
// while the spawner is disabled and ends at StopDelayedSpawn, so a despawn
// part-way leaves exactly what was placed. Placing so allocates nothing.
//
// A spawner can itself be pooled and handed out by another spawner (an arc
// of coin rings): it places its objects when its pool hands it out and
// removes them when it is put back.

#include "core/pools/PooledSceneObject.h"
#include "interactables/ObjectGroup.h"

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {
// Declared without its values (level/generation holds them), so the
// interactables stay below the level that places them.
enum class LevelWorld : std::int32_t;
} // namespace Vellgate::Level

namespace Vellgate::Interactables {

class InteractableObjectSpawner : public Core::Pools::PooledSceneObject {
public:
    virtual void Initialize(Level::LevelWorld world) { (void)world; }
    virtual void SpawnObjects(bool spawnActive) = 0;
    virtual void DespawnObjects() = 0;
    void OnSpawned() override { SpawnObjects(true); }
    void OnDespawned() override { DespawnObjects(); }

    ObjectGroup objectGroup() const { return _objectGroup; }

    ObjectGroup _objectGroup = ObjectGroup::None;

    static void Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t);

protected:
    InteractableObjectSpawner() = default;
    // A copy (a template instantiated) runs no spawn of the original.
    InteractableObjectSpawner(const InteractableObjectSpawner& other)
        : Core::Pools::PooledSceneObject(other), _objectGroup(other._objectGroup) {}

    void SpawnDelayed(int count);
    void StopDelayedSpawn() { _delayedNext = _delayedCount = 0; }
    bool isSpawningDelayed() const { return _delayedNext < _delayedCount; }
    virtual void SpawnDelayedObject(int index) { (void)index; }
    void Update() override;

private:
    int _delayedNext = 0;
    int _delayedCount = 0;
    int _delayedStartFrame = 0;
};

} // namespace Vellgate::Interactables
