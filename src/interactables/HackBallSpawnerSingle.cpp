/*
 * Passes its own unchanging id to every pickup it spawns, which is how the run data recognises the
 * ball when the same spawner spawns again.
 */
#include "interactables/HackBallSpawnerSingle.h"

#include "engine/base/Guid.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/HackBallPickup.h"

namespace Vellgate::Interactables {

HackBallSpawnerSingle::HackBallSpawnerSingle() : _id(Engine::Guid::NewGuid().ToString()) {}

HackBallSpawnerSingle::HackBallSpawnerSingle(const HackBallSpawnerSingle& other)
    : InteractableObjectSpawner(other), _id(Engine::Guid::NewGuid().ToString()) {}

void HackBallSpawnerSingle::SpawnObjects(bool spawnActive) {
    // SpawnWithID throws when the class has no pool, so that case ends here with nothing spawned.
    if (!HackBallPickup::pool()) return;
    _container.Spawn([this] { return HackBallPickup::SpawnWithID(transform(), _id); }, spawnActive);
}

void HackBallSpawnerSingle::DespawnObjects() { _container.DespawnAll(); }

void HackBallSpawnerSingle::Reflect(Engine::TypeBuilder<HackBallSpawnerSingle>& t) {
    t.Name("HackBallSpawnerSingle").Base<InteractableObjectSpawner>();
}

} // namespace Vellgate::Interactables
