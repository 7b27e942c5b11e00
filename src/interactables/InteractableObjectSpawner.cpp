#include "interactables/InteractableObjectSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"

namespace Vellgate::Interactables {

void InteractableObjectSpawner::StartDelayedSpawn(int count) {
    StopDelayedSpawn();
    if (count > 0) _delayedSpawn = StartRoutine(DelayedSpawn(count));
}

void InteractableObjectSpawner::StopDelayedSpawn() {
    if (_delayedSpawn) StopRoutine(_delayedSpawn);
    _delayedSpawn = {};
}

Engine::Routine InteractableObjectSpawner::DelayedSpawn(int count) {
    for (int i = 0; i < count; ++i) {
        SpawnDelayedObject(i);
        if (i + 1 < count) co_yield nullptr;
    }
}

void InteractableObjectSpawner::Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t) {
    t.Name("InteractableObjectSpawner")
        .Base<Engine::Behaviour>()
        .Field("_objectGroup", &InteractableObjectSpawner::_objectGroup);
}

} // namespace Vellgate::Interactables
