#pragma once
// A room state presentation that switches scene objects: entering its
// state sets every target active as its enter flag, leaving as its leave
// flag; missing targets are skipped.

#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

struct SceneObjectState {
    Engine::SceneObject* _target = nullptr;
    bool _enterState = true;
    bool _leaveState = false;

    static void Reflect(Engine::TypeBuilder<SceneObjectState>& t);
};

class RoomSceneObjectsState final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    RoomEffectsStateKey* _stateKey = nullptr;
    std::vector<SceneObjectState> _sceneObjectStates;

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override;
    void OnLeftState() override;
    void Update() override {}

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<RoomSceneObjectsState>& t);
};

} // namespace Vellgate::Hideout
