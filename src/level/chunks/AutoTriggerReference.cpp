#include "level/chunks/AutoTriggerReference.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"

namespace Vellgate::Level {

AutoTriggerReference::AutoTriggerReference(const AutoTriggerReference& other) : Engine::Behaviour(other) {}

void AutoTriggerReference::Awake() {
    _collider = GetComponent<Engine::Collider>();
    // Room for the generator's spawn and despawn listeners and the chunk's
    // own, made with the instance, so arming a pooled chunk allocates nothing.
    _onTriggerEntered.reserve(ListenerCapacity);
    _firing.reserve(ListenerCapacity);
}

void AutoTriggerReference::OnEnable() { Reset(); }

void AutoTriggerReference::Reset() {
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    if (_collider) _collider->setEnabled(true);
    _onTriggerEntered.clear();
    _resetWhileFiring = true;
}

void AutoTriggerReference::AddListener(Listener onTrigger) { _onTriggerEntered.push_back(std::move(onTrigger)); }

void AutoTriggerReference::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = other.sceneObject();
    if (!object || !object->GetComponent<ITrackRunner>()) return;
    // The listeners being called live apart from the list, so a listener
    // that resets this trigger does not destroy itself mid-call.
    _firing.swap(_onTriggerEntered);
    _resetWhileFiring = false;
    for (Listener& listener : _firing)
        if (listener) listener(other);
    if (!_resetWhileFiring) {
        for (Listener& added : _onTriggerEntered)
            _firing.push_back(std::move(added));
        _onTriggerEntered.swap(_firing);
    }
    _firing.clear();
    if (_collider) _collider->setEnabled(false);
}

void AutoTriggerReference::Reflect(Engine::TypeBuilder<AutoTriggerReference>& t) {
    t.Name("AutoTriggerReference").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Level
