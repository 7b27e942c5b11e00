#pragma once
// A room's presentation state: the current state key as an observable value
// (stateKey raises its change only when another key is written) and the
// one-shot states fired without leaving the current one (stateTriggeredOnce,
// raised inside TriggerOnce). One per room, made by the room with its data's
// default key; the applicators on the room's models follow it.
//
// Least form: the key and the one-shot event; the applicators' presentations
// join with the room presentation states.

#include "core/values/EventVariable.h"
#include "engine/base/Event.h"

namespace Vellgate::Hideout {

class RoomEffectsStateKey;

class RoomEffectsStateMachine {
public:
    explicit RoomEffectsStateMachine(const RoomEffectsStateKey* startKey = nullptr) : _stateKey(startKey) {}

    const Core::Values::IEventVariable<const RoomEffectsStateKey*>& stateKey() const { return _stateKey; }
    void SetState(const RoomEffectsStateKey* key) { _stateKey.setValue(key); }
    Engine::EventView<const RoomEffectsStateKey*> stateTriggeredOnce() { return _triggeredOnce.view(); }
    void TriggerOnce(const RoomEffectsStateKey* key) { _triggeredOnce.Publish(key); }

private:
    Core::Values::EventVariable<const RoomEffectsStateKey*> _stateKey;
    Engine::Event<const RoomEffectsStateKey*> _triggeredOnce;
};

} // namespace Vellgate::Hideout
