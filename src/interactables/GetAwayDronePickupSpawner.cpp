/*
 * Takes a getaway drone pickup from the type's pool, configures it and remembers it by handle
 * until DespawnObjects gives it up. One handle is kept, so DespawnObjects belongs between two
 * spawns.
 */
#include "interactables/GetAwayDronePickupSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

void GetAwayDronePickupSpawner::SpawnObjects(bool spawnActive) {
    const auto& pool = GetawayDronePickup::pool();
    // With no pool there is nothing to spawn from, and the current handle is left as it was.
    if (!pool) return;
    GetawayDronePickup* pickup =
        GetawayDronePickup::Spawn(transform(), Engine::Vector3(0.0f), Engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    pickup->setActive(spawnActive);
    pickup->SetDroneAttributes(_withVisibleArrows, _threeLanesWide, _getAwayDroneID);
    _currentPickup = pool->HandleOf(pickup);
}

void GetAwayDronePickupSpawner::DespawnObjects() {
    // The handle can yield null, so Despawn is called only on a pickup it still resolves to.
    if (GetawayDronePickup* pickup = _currentPickup.get()) pickup->Despawn();
    _currentPickup = {};
}

void GetAwayDronePickupSpawner::Reflect(Engine::TypeBuilder<GetAwayDronePickupSpawner>& t) {
    t.Name("GetAwayDronePickupSpawner")
        .Base<InteractableObjectSpawner>()
        .Field("_withVisibleArrows", &GetAwayDronePickupSpawner::_withVisibleArrows)
        .Field("_threeLanesWide", &GetAwayDronePickupSpawner::_threeLanesWide)
        .Field("_getAwayDroneID", &GetAwayDronePickupSpawner::_getAwayDroneID);
}

} // namespace Vellgate::Interactables
