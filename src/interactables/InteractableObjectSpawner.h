#pragma once
// The base of every spawner component in a chunk (coins, tokens, hammers,
// speed boosts, powerups): the chunk initialises it for its world, then
// asks it to spawn, and clears it again when the chunk goes away or its
// object group is demolished.

#include "engine/scene/Behaviour.h"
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

class InteractableObjectSpawner : public Engine::Behaviour {
public:
    virtual void Initialize(Level::LevelWorld world) { (void)world; }
    virtual void SpawnObjects(bool spawnActive) = 0;
    virtual void DespawnObjects() = 0;

    ObjectGroup objectGroup() const { return _objectGroup; }

    ObjectGroup _objectGroup = ObjectGroup::None;

    static void Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t);

protected:
    InteractableObjectSpawner() = default;
    InteractableObjectSpawner(const InteractableObjectSpawner&) = default;
};

} // namespace Vellgate::Interactables
