#include "interactables/InteractableObjectSpawner.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void InteractableObjectSpawner::StartDelayedSpawn(int count) {
    _delayedNext = 0;
    _delayedCount = count;
    if (_delayedCount > 0) SpawnDelayedObject(_delayedNext++);
}

void InteractableObjectSpawner::Update() {
    if (_delayedNext < _delayedCount) SpawnDelayedObject(_delayedNext++);
}

void InteractableObjectSpawner::Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t) {
    t.Name("InteractableObjectSpawner")
        .Base<Engine::Behaviour>()
        .Field("_objectGroup", &InteractableObjectSpawner::_objectGroup);
}

} // namespace Vellgate::Interactables
