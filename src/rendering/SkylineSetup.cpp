/*
 * Keeps a parallax backdrop in step with the main camera. Run events supply the origin and the
 * camera to follow, and LateUpdate then poses the skyline camera, fits the background plate and
 * turns the rings. The plate comes after the pose because it is computed from the rotation and
 * field of view just written. The run is reached through a provider shared by the whole class, so
 * InitializeType has to come before OnEnable for the subscriptions to be made.
 */
#include "rendering/SkylineSetup.h"

#include "core/util/TransformExtensions.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/IWorldRun.h"
#include "rendering/Skyplate.h"
#include "rendering/cameras/CameraCallbacks.h"

namespace Vellgate::Rendering {

namespace {

// Built on the first call, so setting the provider does not depend on the order in which files
// initialise their statics.
std::function<IWorldRun*()>& WorldRunProvider() {
    static std::function<IWorldRun*()> provider;
    return provider;
}

// Asks the provider again on each call and keeps nothing, so the run may change or be null from
// one call to the next.
IWorldRun* WorldRun() {
    const auto& provider = WorldRunProvider();
    return provider ? provider() : nullptr;
}

} // namespace

// The main camera, plate instance, travel baseline and subscriptions are left at their defaults,
// so a copy makes its own plate in Start and subscribes for itself in OnEnable. A new designer
// field has to be added to this list by hand, or clones lose its value.
SkylineSetup::SkylineSetup(const SkylineSetup& other)
    : Engine::Behaviour(other), _cameraHeightFactor(other._cameraHeightFactor),
      _maxMovementDelta(other._maxMovementDelta), _backgroundDistanceToFarPlane(other._backgroundDistanceToFarPlane),
      _backgroundTransform(other._backgroundTransform), _skyplate(other._skyplate), _groups(other._groups),
      _parallaxCamera(other._parallaxCamera), _backgroundRenderer(other._backgroundRenderer),
      _skylineCamera(other._skylineCamera), _skylineCameraCallbacks(other._skylineCameraCallbacks) {}

std::unique_ptr<Engine::Component> SkylineSetup::Clone() const {
    return std::unique_ptr<Engine::Component>(new SkylineSetup(*this));
}

// After the copy the pointers still name the template's objects; each is exchanged for its
// counterpart in the new tree. A pointer into the tree that is not mapped here would make the
// clone move the template's parts.
void SkylineSetup::OnCloned(const Engine::CloneMap& map) {
    _backgroundTransform = map.Map(_backgroundTransform);
    for (ParallaxGroup& group : _groups)
        group._root = map.Map(group._root);
    _parallaxCamera = map.Map(_parallaxCamera);
    _backgroundRenderer = map.Map(_backgroundRenderer);
    _skylineCamera = map.Map(_skylineCamera);
    _skylineCameraCallbacks = map.Map(_skylineCameraCallbacks);
    // The plate template stays the template: it is no part of this tree.
}

void SkylineSetup::InitializeType(std::function<IWorldRun*()> worldRun) { WorldRunProvider() = std::move(worldRun); }

void SkylineSetup::ResetTypeForTests() { WorldRunProvider() = nullptr; }

// Linear between the thresholds: pitch 3 gives s = (6 - 3) / 6 = 0.5 and a factor of 2.0 - 0.5 *
// 0.5 = 1.75. The clamp keeps the result at 1.5 or more, so AdjustBackground can divide by it.
float SkylineSetup::BackgroundFactor(float pitch) {
    const float s = Engine::Clamp01((CutoffUpperThreshold - pitch) / (CutoffUpperThreshold - CutoffLowerThreshold));
    return ShortCutoff + (TallCutoff - ShortCutoff) * s;
}

// The travel baseline moves with the camera, so the next TurnRings does not take the distance
// between two cameras for travel.
void SkylineSetup::setMainCamera(Engine::Camera* camera) {
    _mainCamera = camera;
    if (_mainCamera) _lastMainCameraPosition = _mainCamera->transform()->position().z;
}

void SkylineSetup::Start() {
    if (!_skyplate || !_skylineCamera) return;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    _skyplateInstance = scenes->Instantiate(*_skyplate, _skylineCamera->transform());
    // Hands the plate this setup, through which it hides or shows the background and sets the
    // skyline camera's clear colour.
    _skyplateInstance->Initialize(this);
}

void SkylineSetup::OnEnable() {
    IWorldRun* run = WorldRun();
    if (!run) return;
    _runCreated = run->worldRunCreated().Subscribe([this](Engine::Vector3 origin) { OnRunCreated(origin); });
    _runStarted = run->worldRunStarted().Subscribe([this] { OnRunStarted(); });
    // A camera set by hand before this point is kept, but only until the run starts.
    if (!_mainCamera) setMainCamera(run->worldMainCamera());
}

// The handlers capture this, and OnEnable subscribes anew each time, so both must be dropped here.
void SkylineSetup::OnDisable() {
    _runCreated.Unsubscribe();
    _runStarted.Unsubscribe();
}

void SkylineSetup::OnRunCreated(Engine::Vector3 levelOrigin) { transform()->setPosition(levelOrigin); }

void SkylineSetup::OnRunStarted() {
    IWorldRun* run = WorldRun();
    // With a run its camera is taken even if null, which idles LateUpdate; without one the same
    // camera is set again just to renew the baseline.
    setMainCamera(run ? run->worldMainCamera() : _mainCamera);
}

void SkylineSetup::LateUpdate() {
    if (!_mainCamera || !_skylineCamera) return;
    Engine::Transform* main = _mainCamera->transform();
    Engine::Transform* sky = _skylineCamera->transform();
    sky->setRotation(main->rotation());
    const Engine::Vector3 own = sky->position();
    sky->setPosition({own.x, main->position().y * _cameraHeightFactor, own.z});
    _skylineCamera->setFieldOfView(_mainCamera->fieldOfView());
    AdjustBackground();
    TurnRings();
}

void SkylineSetup::AdjustBackground() {
    if (!_backgroundTransform) return;
    Engine::Transform* sky = _skylineCamera->transform();
    // Checked every frame, so a background assigned later is still brought under the camera; the
    // local position and scale below are meant in the camera's space.
    if (_backgroundTransform->parent() != sky) _backgroundTransform->SetParent(sky, false);
    const float pitch = Core::Util::TransformExtensions::GetInspectorRotation(sky).x;
    const float factor = BackgroundFactor(pitch);
    const float far = _skylineCamera->farClipPlane();
    // Half the view height at the far plane: far 600 and a 60 degree field of view give about
    // 346.4. At factor 2 the plate's centre height and vertical scale are both 173.2. The two add
    // up to h at any factor, so a change of pitch moves the lower part of the plate.
    const float h = far * Engine::Tan(_skylineCamera->fieldOfView() * 0.5f * Engine::Deg2Rad);
    _backgroundTransform->setLocalPosition({0.0f, h - h / factor, far - _backgroundDistanceToFarPlane});
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    _backgroundTransform->setLocalScale({h * aspect, h / factor, 1.0f});
}

void SkylineSetup::TurnRings() {
    const float z = _mainCamera->transform()->position().z;
    // With a limit of 1, a move from z 10 to 13 counts as 1, and a ring of speed 0.5 turns half a
    // degree.
    const float delta = Engine::Clamp(z - _lastMainCameraPosition, -_maxMovementDelta, _maxMovementDelta);
    for (const ParallaxGroup& group : _groups) {
        if (!group._root) continue;
        group._root->setLocalRotation(group._root->localRotation() *
                                      Engine::AngleAxis(group._rotationSpeed * delta, Engine::Vec3::Up));
    }
    // Stores the true position rather than the clamped one, so travel beyond the limit is dropped
    // and not caught up in later frames.
    _lastMainCameraPosition = z;
}

// Leaves the skyline camera and the sky plate alone, so the plate can call this while it is
// covering the view.
void SkylineSetup::SetSkylineBackgroundActive(bool active) {
    if (_backgroundTransform) _backgroundTransform->sceneObject()->SetActive(active);
    for (const ParallaxGroup& group : _groups)
        if (group._root) group._root->sceneObject()->SetActive(active);
}

// Moves each child along its own direction from the centre out to the ring's distance. A child at
// (3, 7, 4) with distance 100 has direction (0.6, 0, 0.8) and lands at (60, 7, 80) when its height
// is kept; otherwise y becomes the group's height. The callers check that the root is not null,
// and a child needs a non-zero x or z to have a direction.
void SkylineSetup::Place(const ParallaxGroup& group, bool keepHeight) {
    Engine::Transform* root = group._root;
    const Engine::Vector3 up = transform()->up();
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        Engine::Vector3 flat = child->localPosition();
        const float height = flat.y;
        // Height is taken out before normalising, or a high child would end up closer to the axis
        // than a low one.
        flat.y = 0.0f;
        const Engine::Vector3 dir = Engine::Normalized(flat);
        child->setLocalPosition(keepHeight ? Engine::Vector3(dir.x * group._distance, height, dir.z * group._distance)
                                           : Engine::Vec3::Up * group._height + dir * group._distance);
        child->setRotation(Engine::LookRotation(dir, up));
        child->setLocalScale(Engine::Vector3(group._objectScale));
    }
}

void SkylineSetup::AdjustObjects() {
    for (const ParallaxGroup& group : _groups)
        if (group._root) Place(group, false);
}

// Rings are picked by the exact name of their root object, so renaming one takes it out of this
// pass.
void SkylineSetup::AdjustClouds() {
    for (const ParallaxGroup& group : _groups) {
        if (!group._root) continue;
        const std::string& name = group._root->sceneObject()->name();
        if (name == "CloudsBack" || name == "CloudsFront") Place(group, true);
    }
}

void SkylineSetup::AdjustSun() {
    for (const ParallaxGroup& group : _groups)
        if (group._root && group._root->sceneObject()->name() == "Sun") Place(group, true);
}

void SkylineSetup::Reflect(Engine::TypeBuilder<SkylineSetup>& t) {
    t.Name("SkylineSetup")
        .Base<Engine::Behaviour>()
        .Field("_cameraHeightFactor", &SkylineSetup::_cameraHeightFactor)
        .Field("_maxMovementDelta", &SkylineSetup::_maxMovementDelta)
        .Field("_backgroundDistanceToFarPlane", &SkylineSetup::_backgroundDistanceToFarPlane);
}

} // namespace Vellgate::Rendering
