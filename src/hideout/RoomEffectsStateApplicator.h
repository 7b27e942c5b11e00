#pragma once
// The part of a room's model that presents the room's state: a designer
// list of presentations (components implementing
// IEffectsStatePresentation), each tied to one state key. Bound to the
// room's RoomEffectsStateMachine (the first binding only; later ones are
// ignored), it applies the machine's key at once and then each change:
// the presentations of the old key leave in list order, then those of the
// new key enter in list order and are updated every frame. A key without
// presentations leaves the old state and shows nothing. A one-shot of the
// machine enters its key's presentations without leaving the current state
// and without remembering them (they never get a leave for it).
//
// Fails: a listed component that is not a presentation is skipped with an
// error logged.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class IEffectsStatePresentation;
class RoomEffectsStateKey;
class RoomEffectsStateMachine;

class RoomEffectsStateApplicator : public Engine::Behaviour {
public:
    RoomEffectsStateApplicator();
    RoomEffectsStateApplicator(const RoomEffectsStateApplicator& other);
    ~RoomEffectsStateApplicator() override;

    std::vector<Engine::Behaviour*> _presentations;

    RoomEffectsStateMachine* effectsStateMachine() const { return _effectsStateMachine; }
    void setEffectsStateMachine(RoomEffectsStateMachine* machine);
    void ApplyState(const RoomEffectsStateKey* key);
    void PlaySingle(const RoomEffectsStateKey* key);

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<RoomEffectsStateApplicator>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<IEffectsStatePresentation*> Select(const RoomEffectsStateKey* key) const;

    std::vector<IEffectsStatePresentation*> _lastActive;
    RoomEffectsStateMachine* _effectsStateMachine = nullptr;
    Engine::Subscription _stateChanged;
    Engine::Subscription _triggeredOnce;
};

} // namespace Vellgate::Hideout
