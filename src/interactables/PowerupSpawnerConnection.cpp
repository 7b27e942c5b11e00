/*
 * Answers whether a linked spawner now holds a given kind, and keeps those links pointing at the
 * right objects when the component is cloned.
 */
#include "interactables/PowerupSpawnerConnection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "interactables/WeightedPowerupSpawner.h"

namespace Vellgate::Interactables {

// Both conditions must hold: a linked spawner whose result matches but which has nothing spawned
// now does not count. Null links are skipped, and an empty list gives false.
bool PowerupSpawnerConnection::HasBeenSpawnedByOthers(PowerupType type) const {
    for (const WeightedPowerupSpawner* other : _connectedSpawners)
        if (other && other->currentlySpawned() && other->spawnResult() == type) return true;
    return false;
}

// The copy constructor copies the pointers as they are, so a fresh clone still names the
// original's spawners until each one is passed through the map here.
void PowerupSpawnerConnection::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (WeightedPowerupSpawner*& spawner : _connectedSpawners)
        spawner = map.Map(spawner);
}

void PowerupSpawnerConnection::Reflect(Engine::TypeBuilder<PowerupSpawnerConnection>& t) {
    t.Name("PowerupSpawnerConnection")
        .Base<Engine::Behaviour>()
        .Field("_connectedSpawners", &PowerupSpawnerConnection::_connectedSpawners);
}

} // namespace Vellgate::Interactables
