/*
 * Forwards a sibling camera's render events with the object's layer, which is read at each event,
 * so a later layer change shows in the next one.
 */
#include "rendering/cameras/CameraCallbacks.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Rendering {

void CameraCallbacks::OnEnable() {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    _preRender =
        camera->preRender().Subscribe([this](Engine::Camera&) { _onPreRender.Publish(sceneObject()->layer()); });
    _postRender =
        camera->postRender().Subscribe([this](Engine::Camera&) { _onPostRender.Publish(sceneObject()->layer()); });
}

void CameraCallbacks::OnDisable() {
    // Both handlers capture this, so they must not stay subscribed once the component is disabled.
    _preRender.Unsubscribe();
    _postRender.Unsubscribe();
}

void CameraCallbacks::Reflect(Engine::TypeBuilder<CameraCallbacks>& t) {
    t.Name("CameraCallbacks").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Rendering
