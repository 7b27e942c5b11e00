#pragma once
// A one-shot trigger volume in a chunk: armed by Reset (collider on, no
// listeners) and AddListener, it fires when a collider whose object carries
// the runner (an ITrackRunner: the run's ICharacter is one) enters, calling
// every listener in the order added, and then turns its own collider off
// until the next Reset. Other colliders are ignored. It resets itself whenever it becomes enabled, so listeners never
// survive from an earlier placement of a pooled chunk.
//
// A listener may Reset the trigger or add listeners while it fires: a
// Reset drops the listeners (those still to be called this time run
// anyway), an added listener is first called at the next entry.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Engine {
class Collider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level {

class AutoTriggerReference : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    using Listener = std::function<void(Engine::Collider&)>;
    static constexpr std::size_t ListenerCapacity = 4;

    AutoTriggerReference() = default;
    AutoTriggerReference(const AutoTriggerReference& other);

    void Reset();
    void AddListener(Listener onTrigger);
    int listenerCount() const { return static_cast<int>(_onTriggerEntered.size()); }
    Engine::Collider* triggerCollider() const { return _collider; }

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<AutoTriggerReference>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Listener> _onTriggerEntered;
    std::vector<Listener> _firing;
    bool _resetWhileFiring = false;
    Engine::Collider* _collider = nullptr;
};

} // namespace Vellgate::Level
