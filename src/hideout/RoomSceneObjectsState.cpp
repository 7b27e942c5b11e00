/*
 * Switches a list of scene objects on and off as a room state is entered and left. Each entry
 * holds a fixed flag for either event, so leaving writes the leave flag and does not restore what
 * the object was before. With the default flags a target is active only during the state.
 */
#include "hideout/RoomSceneObjectsState.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "hideout/RoomEffectsStateKey.h"

namespace Vellgate::Hideout {

void RoomSceneObjectsState::OnEnteredState() {
    for (const SceneObjectState& state : _sceneObjectStates)
        if (state._target) state._target->SetActive(state._enterState);
}

// The applicator leaves the old state before entering the new one, so for a target listed under
// both, the new state's enter flag is written last and wins.
void RoomSceneObjectsState::OnLeftState() {
    for (const SceneObjectState& state : _sceneObjectStates)
        if (state._target) state._target->SetActive(state._leaveState);
}

void RoomSceneObjectsState::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (SceneObjectState& state : _sceneObjectStates)
        state._target = map.Map(state._target);
}

void SceneObjectState::Reflect(Engine::TypeBuilder<SceneObjectState>& t) {
    t.Name("SceneObjectState")
        .Field("_target", &SceneObjectState::_target)
        .Field("_enterState", &SceneObjectState::_enterState)
        .Field("_leaveState", &SceneObjectState::_leaveState);
}

void RoomSceneObjectsState::Reflect(Engine::TypeBuilder<RoomSceneObjectsState>& t) {
    t.Name("RoomSceneObjectsState")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &RoomSceneObjectsState::_stateKey)
        .Field("_sceneObjectStates", &RoomSceneObjectsState::_sceneObjectStates);
}

} // namespace Vellgate::Hideout
