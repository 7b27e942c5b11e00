/*
 * Overrides the camera's culling matrix from a pre-cull callback. Start and OnEnable both go
 * through Hook: before Start has found the camera it does nothing, and while a subscription is
 * active it adds no second one.
 */
#include "rendering/CustomizeFrustumCulling.h"

#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vellgate::Rendering {

Engine::Matrix4x4 CustomizeFrustumCulling::WidenedCullingMatrix(const Engine::Camera& camera) {
    const Engine::Matrix4x4 p = glm::perspective((camera.fieldOfView() + ExtraFieldOfView) * Engine::Deg2Rad,
                                                 camera.aspect(), camera.nearClipPlane(), camera.farClipPlane());
    // Applied in view space, where the camera looks down negative z: a point 5 units ahead is
    // tested as if 15 ahead, which puts the apex behind the camera.
    const Engine::Matrix4x4 t =
        glm::translate(Engine::Matrix4x4(1.0f), Engine::Vector3(0.0f, 0.0f, -ApexDistanceBehind));
    return p * t * camera.worldToCameraMatrix();
}

void CustomizeFrustumCulling::Start() {
    _cam = GetComponent<Engine::Camera>();
    Hook();
}

void CustomizeFrustumCulling::OnEnable() { Hook(); }

void CustomizeFrustumCulling::Hook() {
    if (!_cam || _preCull.active()) return;
    _preCull = _cam->preCull().Subscribe(
        [](Engine::Camera& camera) { camera.setCullingMatrix(WidenedCullingMatrix(camera)); });
}

void CustomizeFrustumCulling::OnDisable() {
    // Unsubscribing comes first, so the callback cannot set the widened matrix again after the
    // reset.
    _preCull.Unsubscribe();
    if (_cam) _cam->ResetCullingMatrix();
}

void CustomizeFrustumCulling::Reflect(Engine::TypeBuilder<CustomizeFrustumCulling>& t) {
    t.Name("CustomizeFrustumCulling").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Rendering
