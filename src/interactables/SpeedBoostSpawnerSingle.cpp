/*
 * Takes one speed boost from its class pool, places it at the spawner's origin and hands it to the
 * container.
 */
#include "interactables/SpeedBoostSpawnerSingle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

void SpeedBoostSpawnerSingle::SpawnObjects(bool spawnActive) {
    // Without a class pool nothing is placed.
    if (!SpeedBoostPickup::pool()) return;
    SpeedBoostPickup* boost = SpeedBoostPickup::Spawn(transform(), Engine::Vector3(0.0f), Engine::QuaternionIdentity);
    // An inactive boost is still added below, so DespawnObjects removes it too.
    if (!spawnActive) boost->setActive(false);
    _container.Add(boost, 0);
}

void SpeedBoostSpawnerSingle::Reflect(Engine::TypeBuilder<SpeedBoostSpawnerSingle>& t) {
    t.Name("SpeedBoostSpawnerSingle").Base<InteractableObjectSpawner>();
}

} // namespace Vellgate::Interactables
