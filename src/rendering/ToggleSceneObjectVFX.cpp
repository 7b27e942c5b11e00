/*
 * Expresses an effect purely through its object's active flag, so the running state is read back
 * from the object and not stored.
 */
#include "rendering/ToggleSceneObjectVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Rendering {

bool ToggleSceneObjectVFX::isEffectActive() const { return sceneObject()->activeSelf() != _startState; }

void ToggleSceneObjectVFX::Awake() {
    if (!_firstRun) return;
    _firstRun = false;
    OnStop();
}

// _firstRun is cleared before SetActive, so an Awake that comes with or after the activation does
// not switch the object back.
void ToggleSceneObjectVFX::OnPlay() {
    _firstRun = false;
    sceneObject()->SetActive(!_startState);
}

void ToggleSceneObjectVFX::OnStop() {
    _firstRun = false;
    sceneObject()->SetActive(_startState);
}

void ToggleSceneObjectVFX::Reflect(Engine::TypeBuilder<ToggleSceneObjectVFX>& t) {
    t.Name("ToggleSceneObjectVFX").Base<VFX>().Field("_startState", &ToggleSceneObjectVFX::_startState);
}

} // namespace Vellgate::Rendering
