#include "rendering/SceneObjectVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Rendering {

bool SceneObjectVFX::isEffectActive() const { return sceneObject()->activeInHierarchy(); }

void SceneObjectVFX::Awake() {
    if (!_started) sceneObject()->SetActive(false);
}

void SceneObjectVFX::OnDisable() {
    // The object is already out of the hierarchy, so the effect no longer
    // counts as running; it still stops, once.
    if (_started) {
        _started = false;
        StopEnded();
    }
}

void SceneObjectVFX::OnPlay() {
    _started = false;
    sceneObject()->SetActive(false);
    _started = true;
    sceneObject()->SetActive(true);
}

void SceneObjectVFX::OnStop() {
    // Cleared first: the deactivation below must not stop the effect again.
    _started = false;
    sceneObject()->SetActive(false);
}

void SceneObjectVFX::Reflect(Engine::TypeBuilder<SceneObjectVFX>& t) { t.Name("SceneObjectVFX").Base<VFX>(); }

} // namespace Vellgate::Rendering
