/*
 * Creates or adopts the engine camera of its scene object, gives it the stored figures and keeps
 * its switch in step with this component's. Waking and enabling both go through EnsureCamera, so
 * whichever runs first does the set-up and the other finds the camera ready. A pre-cull
 * subscription made there then copies the look of another CameraSetup's camera each time this
 * camera is about to cull.
 */
#include "rendering/CameraSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace Vellgate::Rendering {

CameraSetup::CameraSetup(const CameraSetup& other)
    : Engine::Behaviour(other), _orthographic(other._orthographic), _fieldOfView(other._fieldOfView),
      _orthographicSize(other._orthographicSize), _nearClipPlane(other._nearClipPlane),
      _farClipPlane(other._farClipPlane), _depth(other._depth), _cullingMask(other._cullingMask),
      _clearFlags(other._clearFlags), _backgroundColor(other._backgroundColor), _worldLookFrom(other._worldLookFrom) {}

// The copied pointer still names the original's source, so it is replaced by what the clone map
// gives for it.
void CameraSetup::OnCloned(const Engine::CloneMap& map) { _worldLookFrom = map.Map(_worldLookFrom); }

// The early return means the figures are applied once; a field changed later does not reach the
// camera through here.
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
    // Ahead of anything that culls with these figures (the widened
    // frustum reads the far clip), since this subscribes when it wakes.
    _preCull = _camera->preCull().Subscribe([this](Engine::Camera& camera) { WearWorldLook(camera); });
    return _camera;
}

void CameraSetup::WearWorldLook(Engine::Camera& camera) const {
    const Engine::Camera* from = _worldLookFrom ? _worldLookFrom->camera() : nullptr;
    // A source that has not woken has no camera yet, so this one keeps its current look. Naming
    // itself as the source does nothing.
    if (!from || from == &camera) return;
    camera.setClearFlags(from->clearFlags());
    camera.setBackgroundColor(from->backgroundColor());
    camera.setFarClipPlane(from->farClipPlane());
    camera.setLayerCullDistances(from->layerCullDistances());
    auto* grading = GetComponent<Engine::ColorGrading>();
    if (!grading) return;
    const auto* source = from->GetComponent<Engine::ColorGrading>();
    // A source with no grading clears the lookups, zeroes the blend and switches grading off, so
    // nothing stays from an earlier frame.
    grading->lookupTexture = source ? source->lookupTexture : nullptr;
    grading->blendTexture = source ? source->blendTexture : nullptr;
    grading->blendAmount = source ? source->blendAmount : 0.0f;
    grading->setEnabled(source && source->enabled());
}

// A component that wakes disabled must leave its camera off.
void CameraSetup::Awake() { EnsureCamera()->setEnabled(enabled()); }

void CameraSetup::OnEnable() { EnsureCamera()->setEnabled(true); }

// Does not make a camera just to switch it off.
void CameraSetup::OnDisable() {
    if (_camera) _camera->setEnabled(false);
}

void CameraSetup::OnDestroy() { _preCull.Unsubscribe(); }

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
        .Field("_backgroundColor", &CameraSetup::_backgroundColor)
        .Field("_worldLookFrom", &CameraSetup::_worldLookFrom);
}

} // namespace Vellgate::Rendering
