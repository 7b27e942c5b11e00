/*
 * Spreads a spawn over frames with a next index, a count and the frame it started in.
 */
#include "interactables/InteractableObjectSpawner.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void InteractableObjectSpawner::SpawnDelayed(int count) {
    _delayedNext = 0;
    _delayedCount = count;
    _delayedStartFrame = Engine::Time::frameCount();
}

void InteractableObjectSpawner::Update() {
    // A spawn started earlier in this frame's tick waits for the next frame.
    if (_delayedNext < _delayedCount && Engine::Time::frameCount() != _delayedStartFrame)
        SpawnDelayedObject(_delayedNext++);
}

void InteractableObjectSpawner::Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t) {
    t.Name("InteractableObjectSpawner")
        .Base<Engine::Behaviour>()
        .Field("_objectGroup", &InteractableObjectSpawner::_objectGroup);
}

} // namespace Vellgate::Interactables
