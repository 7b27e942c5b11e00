#include "rendering/CameraSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace Vellgate::Rendering {

Engine::Camera* CameraSetup::EnsureCamera() {
    if (_camera) return _camera;
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) _camera = sceneObject()->AddComponent<Engine::Camera>();
    _camera->setOrthographic(_orthographic);
    _camera->setFieldOfView(_fieldOfView);
    _camera->setOrthographicSize(_orthographicSize);
    _camera->setNearClipPlane(_nearClipPlane);
    _camera->setFarClipPlane(_farClipPlane);
    _camera->setDepth(_depth);
    _camera->setCullingMask(static_cast<std::uint32_t>(_cullingMask));
    _camera->setClearFlags(_clearFlags);
    _camera->setBackgroundColor(_backgroundColor);
    return _camera;
}

void CameraSetup::Awake() { EnsureCamera()->setEnabled(enabled()); }

void CameraSetup::OnEnable() { EnsureCamera()->setEnabled(true); }

void CameraSetup::OnDisable() {
    if (_camera) _camera->setEnabled(false);
}

void CameraSetup::Reflect(Engine::TypeBuilder<CameraSetup>& t) {
    t.Name("CameraSetup")
        .Base<Engine::Behaviour>()
        .Field("_orthographic", &CameraSetup::_orthographic)
        .Field("_fieldOfView", &CameraSetup::_fieldOfView)
        .Field("_orthographicSize", &CameraSetup::_orthographicSize)
        .Field("_nearClipPlane", &CameraSetup::_nearClipPlane)
        .Field("_farClipPlane", &CameraSetup::_farClipPlane)
        .Field("_depth", &CameraSetup::_depth)
        .Field("_cullingMask", &CameraSetup::_cullingMask)
        .Field("_clearFlags", &CameraSetup::_clearFlags)
        .Field("_backgroundColor", &CameraSetup::_backgroundColor);
}

} // namespace Vellgate::Rendering
