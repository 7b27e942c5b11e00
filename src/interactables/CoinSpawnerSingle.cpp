/*
 * Puts a single coin at the spawner's origin and keeps it in a container for the later despawn;
 * without a coin pool it does nothing.
 */
#include "interactables/CoinSpawnerSingle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/ICurrencyPickup.h"

namespace Vellgate::Interactables {

void CoinSpawnerSingle::SpawnObjects(bool spawnActive) {
    if (!CoinPickup::pool()) return;
    InteractableObjectBase* coin =
        CoinPickup::SpawnWithChanceToUpgrade(transform(), Engine::Vector3(0.0f), Engine::QuaternionIdentity);
    if (auto* pickup = dynamic_cast<ICurrencyPickup*>(coin)) pickup->SetBaseMultiplicationLevel(1.0f);
    // Hiding comes after the spawn is finished, and a hidden coin is still added to the container,
    // so DespawnObjects takes it back as well.
    if (!spawnActive) coin->setActive(false);
    _container.Add(coin, 0);
}

void CoinSpawnerSingle::Reflect(Engine::TypeBuilder<CoinSpawnerSingle>& t) {
    t.Name("CoinSpawnerSingle").Base<InteractableObjectSpawner>().Field("spawnerName", &CoinSpawnerSingle::spawnerName);
}

} // namespace Vellgate::Interactables
