/*
 * Runs the in-game camera as a state machine and joins run events, quality settings and camera
 * effects to the scene's camera objects. InitializeType stores providers for the whole type; Init,
 * allowed once per instance, resolves them, builds the controllers and states and hooks the run
 * events. From then on a started run fills _currentRun and _runLevel, which the run state's
 * callbacks, the clock and the height clamp read, and an ended run clears them. Each Update steps
 * the machine, then the root scale, then the clamp. OnDestroy clears the type-wide registrations
 * that hand out this host.
 */
#include "app/states/CameraMachineBehaviour.h"

#include "app/device/CustomQualitySettings.h"
#include "app/device/QualityService.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/IDataObjectSelector.h"
#include "core/values/IEventVariable.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/PowerupHandler.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/LevelWorld.h"
#include "rendering/CameraShaderVariables.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/CustomizeFrustumCulling.h"
#include "rendering/LaserScanner.h"
#include "rendering/SkylineSetup.h"
#include "rendering/Skyplate.h"
#include "rendering/VFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/Run.h"
#include "run/camera/CameraController.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraFallingDeathState.h"
#include "run/camera/CameraGetawayDroneState.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraModifier.h"
#include "run/camera/CameraRunState.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/camera/CameraThemeController.h"
#include "run/camera/ClampCameraHeightTrigger.h"
#include "run/camera/DefaultCameraData.h"
#include "run/camera/DefaultCameraDataProvider.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::App::States {

namespace Camera = Vellgate::Run::Camera;

// One set shared by all hosts, built on the first call, so it is ready however early the type is
// initialized.
CameraMachineBehaviour::Providers& CameraMachineBehaviour::TypeProviders() {
    static Providers providers;
    return providers;
}

// Replaces the whole set, so an empty provider passed here drops one stored earlier. Init reads
// the set once, so a host already initialized keeps what it resolved.
void CameraMachineBehaviour::InitializeType(Engine::Provider<Device::QualityService> qualityService,
                                            Engine::Provider<Run::Camera::DefaultCameraData> defaultCameraData,
                                            Engine::Provider<Run::IGameController> gameController,
                                            Engine::Provider<ThemeSelector> themeDataSelector,
                                            Engine::Provider<TransformSelector> transformDataSelector,
                                            Engine::Provider<Rendering::SkylineSetup> skylineSetup) {
    TypeProviders() =
        Providers{std::move(qualityService),    std::move(defaultCameraData),     std::move(gameController),
                  std::move(themeDataSelector), std::move(transformDataSelector), std::move(skylineSetup)};
}

// The short form clears the four providers it does not take. Init then leaves the quality service,
// the default data and both selectors unset and goes the ways meant for their absence.
void CameraMachineBehaviour::InitializeType(Engine::Provider<Run::IGameController> gameController,
                                            Engine::Provider<Rendering::SkylineSetup> skylineSetup) {
    InitializeType(nullptr, nullptr, std::move(gameController), nullptr, nullptr, std::move(skylineSetup));
}

// The alias spells out the six-argument signature so that the cast below picks that overload; the
// bare name would be ambiguous between the two.
void CameraMachineBehaviour::Reflect(Engine::TypeBuilder<CameraMachineBehaviour>& t) {
    using Reflected =
        void (*)(Engine::Provider<Device::QualityService>, Engine::Provider<Run::Camera::DefaultCameraData>,
                 Engine::Provider<Run::IGameController>, Engine::Provider<ThemeSelector>,
                 Engine::Provider<TransformSelector>, Engine::Provider<Rendering::SkylineSetup>);
    t.Name("CameraMachineBehaviour")
        .Base<Engine::Behaviour>()
        .Field("_introSequenceTransformData", &CameraMachineBehaviour::_introSequenceTransformData)
        .Field("_reviveTransformData", &CameraMachineBehaviour::_reviveTransformData)
        .Field("_deathTransformData", &CameraMachineBehaviour::_deathTransformData)
        .Field("_deathFallingTransformData", &CameraMachineBehaviour::_deathFallingTransformData)
        .Field("_getawayDroneTransformData", &CameraMachineBehaviour::_getawayDroneTransformData)
        .Field("_mainCamera", &CameraMachineBehaviour::_mainCamera)
        .Field("_menuCamera", &CameraMachineBehaviour::_menuCamera)
        .Field("_cameraContainer", &CameraMachineBehaviour::_cameraContainer)
        .Field("_cameraAnimator", &CameraMachineBehaviour::_cameraAnimator)
        .Method("InitializeType", static_cast<Reflected>(&CameraMachineBehaviour::InitializeType));
}

void CameraMachineBehaviour::ResetTypeForTests() { TypeProviders() = Providers{}; }

// This default data stands in wherever the scene sets no designed transform data, so the states
// built in Init are given a pointer that is not null.
CameraMachineBehaviour::CameraMachineBehaviour()
    : _unsetStateTransformData(std::make_unique<Camera::CameraTransformData>()) {}

CameraMachineBehaviour::~CameraMachineBehaviour() = default;

// Finds each part first and adds it only when it is missing, so parts placed in the scene keep
// their own setup and a repeated call adds nothing. Without a main camera nothing is made, and the
// methods that use these parts test for them.
void CameraMachineBehaviour::CompleteMainCamera() {
    if (!_mainCamera) return;
    Engine::SceneObject* object = _mainCamera->sceneObject();
    if (!_colorCorrectionComponent) {
        _colorCorrectionComponent = object->GetComponent<Rendering::ColorCorrectionComponent>();
        if (!_colorCorrectionComponent)
            _colorCorrectionComponent = object->AddComponent<Rendering::ColorCorrectionComponent>();
    }
    if (!_customFrustumCulling) {
        _customFrustumCulling = object->GetComponent<Rendering::CustomizeFrustumCulling>();
        if (!_customFrustumCulling) _customFrustumCulling = object->AddComponent<Rendering::CustomizeFrustumCulling>();
    }
    // The shakes move a rig of their own between the container and the main
    // camera: the controller places both of those every frame and would undo
    // a shake on either. A scene without one gets it here, at rest.
    Engine::Transform* parent = object->transform()->parent();
    if (!_cameraModifier && parent) {
        _cameraModifier = parent->sceneObject()->GetComponent<Camera::CameraModifier>();
        if (!_cameraModifier) {
            // In the camera's place among the container's children, so the
            // main camera stays the first camera found in the container.
            int place = 0;
            // With children A, camera, B the loop stops at 1. The rig is put at index 1 and the
            // camera then moves beneath it, which leaves A, rig, B.
            while (place < parent->childCount() && parent->GetChild(place) != object->transform())
                ++place;
            Engine::SceneObject* rig = Engine::SceneObject::Create("CameraModifier", parent);
            rig->transform()->SetSiblingIndex(place);
            object->transform()->SetParent(rig->transform(), false);
            _cameraModifier = rig->AddComponent<Camera::CameraModifier>();
        }
    }
}

// Null without a main camera, and also when its object carries no Engine::Camera, so callers have
// to allow for both.
Engine::Camera* CameraMachineBehaviour::engineCamera() const {
    return _mainCamera ? _mainCamera->GetComponent<Engine::Camera>() : nullptr;
}

float CameraMachineBehaviour::gameTimeScale() const {
    return _currentRun ? _currentRun->gameTime().GetTimeScale() : 1.0f;
}

// Inside a run this is the run's clock, outside it the engine's, so a time taken in one should not
// be subtracted from a time taken in the other.
float CameraMachineBehaviour::gameTime() const {
    return _currentRun ? _currentRun->gameTime().time().value() : Engine::Time::time();
}

void CameraMachineBehaviour::Init() {
    // A second pass would build a new set of controllers and states under the running machine. The
    // flag is set before the work starts, so an Init that throws half way cannot be repeated
    // either.
    if (_initialized) throw Engine::InvalidOperationError("The camera host has already been initialized.");
    _initialized = true;
    // Has to come before the theme controller is initialized, which is handed the color correction
    // component found or added here.
    CompleteMainCamera();
    // Both cameras start switched off and stay so until SetMainCameraActive, SetMenuCameraActive
    // or the override turns them on.
    if (_mainCamera) _mainCamera->setEnabled(false);
    if (_menuCamera) _menuCamera->setEnabled(false);

    // Each provider may be empty, and its member then stays unset. The results are kept in members
    // because the controllers and states below receive plain pointers to them.
    const Providers& providers = TypeProviders();
    if (providers.qualityService) _qualityService = providers.qualityService();
    if (providers.defaultCameraData) _defaultCameraData = providers.defaultCameraData();
    if (providers.gameController) _gameController = providers.gameController();
    if (providers.themeDataSelector) _themeDataSelector = providers.themeDataSelector();
    if (providers.transformDataSelector) _transformDataSelector = providers.transformDataSelector();
    if (providers.skylineSetup) _skylineSetup = providers.skylineSetup();

    if (_defaultCameraData) {
        // The selectors get their defaults here, before the controllers and states that are built
        // on them.
        _defaultCameraDataProvider =
            std::make_unique<Camera::DefaultCameraDataProvider>(*_defaultCameraData, _gameController.get());
        if (_themeDataSelector)
            _themeDataSelector->SetDefaultDataProvider(&_defaultCameraDataProvider->themeProvider());
        if (_transformDataSelector)
            _transformDataSelector->SetDefaultDataProvider(&_defaultCameraDataProvider->transformProvider());
    }

    Engine::Camera* engineCamera = this->engineCamera();
    Engine::Camera* rigCamera = engineCamera;
    _cameraController =
        std::make_unique<Camera::CameraController>(rigCamera, _cameraContainer, _transformDataSelector.get());
    _themeController = std::make_unique<Camera::CameraThemeController>();
    // The component is held through a more general type. The cast recovers the concrete one and
    // gives null when there is none.
    _themeController->Initialize(engineCamera,
                                 dynamic_cast<Rendering::ColorCorrectionComponent*>(_colorCorrectionComponent),
                                 _skylineSetup.get(), _themeDataSelector.get());

    // Switched on first, as the quality settings applied next may switch it off again.
    if (_colorCorrectionComponent) _colorCorrectionComponent->setEnabled(true);
    if (_qualityService) {
        // Applied once by hand, so the settings are in force without waiting for the first change
        // to be reported.
        ApplyQualitySettings();
        _qualityChanged = _qualityService->highQualityGraphicsChanged().Subscribe([this] { ApplyQualitySettings(); });
    } else {
        // With no quality settings to apply, the theme still has to jump to its targets, which is
        // otherwise the last step of ApplyQualitySettings.
        _themeController->ForceSetToTargetSettings();
    }

    TransformSelector* transforms = _transformDataSelector.get();
    auto designed = [this](const Camera::CameraTransformData* data) {
        return data ? data : _unsetStateTransformData.get();
    };
    _idleState = std::make_unique<Camera::CameraIdleState>(
        *_cameraController, *_themeController, transforms, designed(_introSequenceTransformData),
        _defaultCameraDataProvider.get(), [this] { ResetTransform(); });
    // The powerup handler and the game time go in as callbacks because runs come and go after this
    // state is built. Between runs both answer null.
    _runState = std::make_unique<Camera::CameraRunState>(
        *_cameraController, *_themeController, transforms, designed(_reviveTransformData), _themeDataSelector.get(),
        [this] { return _currentRun ? _currentRun->powerupHandler() : nullptr; },
        [this]() -> Run::Level::IGameTime* { return _currentRun ? &_currentRun->gameTime() : nullptr; });
    _deathState = std::make_unique<Camera::CameraDeathState>(*_cameraController, *_themeController, transforms,
                                                             designed(_deathTransformData));
    _fallingDeathState = std::make_unique<Camera::CameraFallingDeathState>(
        *_cameraController, *_themeController, transforms, designed(_deathFallingTransformData));
    _getawayDroneState = std::make_unique<Camera::CameraGetawayDroneState>(
        *_cameraController, *_themeController, transforms, designed(_getawayDroneTransformData));
    // Each row names a state and the states that may follow it: both death states can return to
    // running, the getaway drone state only to idle. A new state needs a row of its own and a
    // place in the row of every state leading to it.
    _machine.SetTransitions({
        {_idleState.get(), {_runState.get()}},
        {_runState.get(), {_idleState.get(), _deathState.get(), _fallingDeathState.get(), _getawayDroneState.get()}},
        {_deathState.get(), {_idleState.get(), _runState.get()}},
        {_fallingDeathState.get(), {_idleState.get(), _runState.get()}},
        {_getawayDroneState.get(), {_idleState.get()}},
    });
    // Started only now that the controllers, the states and the transitions between them are all
    // in place.
    _machine.Start();
    // The chunks' height-clamp triggers switch this host's clamp.
    Camera::ClampCameraHeightTrigger::InitializeType([this]() -> Run::Camera::ICameraHeightClamp* { return this; });
    // The intro chunks direct this host's rig.
    Vellgate::Level::IntroLevelChunk::InitializeType([this]() -> Vellgate::Level::IIntroCameraRig* { return this; },
                                                     [this] { return _transformDataSelector.get(); });
    // The skyline, the sky plate and the level's scanners follow the run
    // and its clock through this host.
    Rendering::SkylineSetup::InitializeType([this]() -> Rendering::IWorldRun* { return this; });
    Rendering::Skyplate::InitializeType([this]() -> Rendering::IWorldRun* { return this; });
    Rendering::LaserScanner::InitializeType([this]() -> Rendering::IWorldRun* { return this; });

    // The run events exist once the application machine has started; a
    // controller made earlier announces them.
    if (_gameController) {
        // Events that already exist are hooked at once. Otherwise the host waits for the
        // announcement and asks the controller again then, since the answer it got here was null.
        if (Run::IRunEvents* events = _gameController->runEvents()) HookRunEvents(*events);
        else
            _eventsHooked = _gameController->eventsHooked().Subscribe([this] {
                if (Run::IRunEvents* later = _gameController->runEvents()) HookRunEvents(*later);
            });
    }
}

// Needs the quality service and the theme controller, and tests neither: Init calls it only when
// there is a service and after the theme controller has been made.
void CameraMachineBehaviour::ApplyQualitySettings() {
    _customQualitySettings = &_qualityService->currentQualitySettings();
    // Set before the fog, because currentRenderDistance on the next line reads the distance back
    // from this far plane.
    if (Engine::Camera* camera = engineCamera()) camera->setFarClipPlane(_customQualitySettings->renderDistance());
    _themeController->SetLimitedFog(true, currentRenderDistance());
    // The component and the theme controller each keep their own switch, so both are set from the
    // same value to stay in step.
    setColorCorrectionEnabled(_customQualitySettings->colorCorrection());
    _themeController->SetColorCorrectionActive(_customQualitySettings->colorCorrection());
    // Comes last, once fog and color correction have their new values, so the jump to the target
    // settings includes them.
    _themeController->ForceSetToTargetSettings();
}

// Asks the camera instead of the quality settings, so the answer also holds without a quality
// service. Zero means there is no camera.
float CameraMachineBehaviour::currentRenderDistance() const {
    const Engine::Camera* camera = engineCamera();
    return camera ? camera->farClipPlane() : 0.0f;
}

bool CameraMachineBehaviour::colorCorrectionEnabled() const {
    return _colorCorrectionComponent && _colorCorrectionComponent->enabled();
}

void CameraMachineBehaviour::setColorCorrectionEnabled(bool enabled) {
    if (_colorCorrectionComponent) _colorCorrectionComponent->setEnabled(enabled);
}

// Works on the host's own transform, the one SetRootScale scales, and not on the container or the
// camera.
void CameraMachineBehaviour::ResetTransform() { _defaultTransformSetup.ApplyTo(*transform()); }

void CameraMachineBehaviour::HookRunEvents(Run::IRunEvents& events) {
    // Ends the wait set up in Init, so a later announcement cannot hook the events twice. When
    // Init found the events at once there is nothing to end.
    _eventsHooked.Unsubscribe();
    // The reset subscription belongs to one run's level, so every new run drops the old one first.
    // A run without a level leaves none.
    _runCreated = events.runCreated().Subscribe([this](Run::IRun& run) {
        _worldReset.Unsubscribe();
        if (Run::Level::ILevel* level = run.level())
            _worldReset = level->onWorldReset().Subscribe([this](Engine::Vector3 direction) {
                // The container takes the same shift as the world, so the view does not jump: at z
                // 1003, a shift of -1000 puts it at z 3.
                if (_cameraContainer) _cameraContainer->setPosition(_cameraContainer->position() + direction);
                // The bend is measured from the smoothed position: left
                // behind, it would swing the curve for a second.
                if (Engine::Camera* camera = engineCamera())
                    if (auto* variables = camera->GetComponent<Rendering::CameraShaderVariables>())
                        variables->ShiftOrigin(direction);
            });
        // Published once the reset subscription stands. A run without a level reports a zero
        // origin.
        _worldRunCreated.Publish(run.level() ? run.level()->levelOrigin() : Engine::Vector3(0.0f));
    });
    _runStarted = events.runStarted().Subscribe([this](Run::IRun& run) { OnRunStarted(run); });
    _runEnded = events.runEnded().Subscribe([this](Run::IRun& run) { OnRunEnded(run); });
}

void CameraMachineBehaviour::OnRunStarted(Run::IRun& run) {
    _runLevel = run.level();
    // The clock and the powerup handler are reached through the concrete run. Any other kind of
    // run gives null here, and the time methods then answer as they do between runs.
    _currentRun = dynamic_cast<Run::Run*>(&run);
    _worldEnter.Unsubscribe();
    // Each world entered sets the flag afresh: Underground switches it on, any other world
    // switches it off.
    if (_runLevel)
        _worldEnter = _runLevel->onWorldEnter().Subscribe([this](Vellgate::Level::LevelWorld world) {
            _clampCameraHeightToGround = world == Vellgate::Level::LevelWorld::Underground;
        });
    // Sent last, so a listener that asks this host for the time already gets the new run's clock.
    _worldRunStarted.Publish();
}

void CameraMachineBehaviour::OnRunEnded(Run::IRun& run) {
    (void)run;
    _worldEnter.Unsubscribe();
    _runLevel = nullptr;
    _currentRun = nullptr;
    // An override set during this run is dropped with it, or it would carry over into the next
    // one.
    _clampCameraHeightToGroundOverride.reset();
    _clampCameraHeightToGround = false;
    // By now the run pointers are cleared, so a listener asking for the time gets the engine's
    // clock.
    _worldRunEnded.Publish();
}

// The clamp runs last because the machine's states move the container. Clamping first would let a
// frame show the camera above the limit.
void CameraMachineBehaviour::Update() {
    _machine.Update();
    if (_rootScaleRunning) StepRootScale();
    if (clampInForce()) ClampHeight();
}

void CameraMachineBehaviour::FixedUpdate() { _machine.FixedUpdate(); }

// Only lowers the container, never raises it. With the chunk at y -10 and an offset of 4 the limit
// is -6: a container at -3 is brought down to -6, one at -8 stays.
void CameraMachineBehaviour::ClampHeight() {
    if (!_cameraContainer || !_runLevel) return;
    // When there is no current node, or it has no chunk, there is no height to measure from and
    // the container stays where it is.
    const Vellgate::Level::Generation::LevelTreeNode* node = _runLevel->currentNode();
    if (!node || !node->levelChunk()) return;
    const float limit = node->levelChunk()->transform()->position().y + _clampedHeightOffsetInUnderground;
    Engine::Vector3 position = _cameraContainer->position();
    if (position.y > limit) {
        position.y = limit;
        _cameraContainer->setPosition(position);
    }
}

// Switches the camera and its frustum culling together, and leaves the remembered request alone so
// the override can use it too.
void CameraMachineBehaviour::ApplyMainCamera(bool active) {
    if (_mainCamera) _mainCamera->setEnabled(active);
    if (_customFrustumCulling) _customFrustumCulling->setEnabled(active);
}

void CameraMachineBehaviour::ApplyParallaxCamera(bool active) {
    if (_themeController) _themeController->ToggleParallaxCamera(active);
}

// The request is remembered even while an override hides it. With the override at false, asking
// for true changes nothing at first; once the override is lifted, the main camera comes on.
void CameraMachineBehaviour::SetMainCameraActive(bool active) {
    _mainCameraActive = active;
    if (!_gameCamerasActiveOverride) ApplyMainCamera(active);
}

// The menu camera takes no part in the game camera override, so this acts at once.
void CameraMachineBehaviour::SetMenuCameraActive(bool active) {
    if (_menuCamera) _menuCamera->setEnabled(active);
}

void CameraMachineBehaviour::SetParallaxCameraActive(bool active) {
    _parallaxCameraActive = active;
    if (!_gameCamerasActiveOverride) ApplyParallaxCamera(active);
}

// A value forces the main and parallax cameras both on or both off. An empty one lifts the
// override and brings back what was last asked for each.
void CameraMachineBehaviour::SetGameCamerasActiveOverride(std::optional<bool> overrideValue) {
    _gameCamerasActiveOverride = overrideValue;
    ApplyMainCamera(overrideValue.value_or(_mainCameraActive));
    ApplyParallaxCamera(overrideValue.value_or(_parallaxCameraActive));
}

void CameraMachineBehaviour::SetFollowTarget(Run::Character::ICharacter* character) {
    if (_cameraController) _cameraController->SetFollowTarget(character);
}

void CameraMachineBehaviour::SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation) {
    if (_cameraModifier) _cameraModifier->SetOffset(offset, rotation);
}

// The handle names one shake for IsShaking and StopShake. It is null when there is no modifier to
// shake.
std::shared_ptr<const void>
CameraMachineBehaviour::DoCameraShake(const Run::Camera::IShakeStrengthProvider* parameters) {
    return _cameraModifier ? _cameraModifier->Shake(parameters) : nullptr;
}

// Lets the handle go, so StopShake cannot single this shake out later, though StopAllShaking is
// still passed on to the same modifier.
void CameraMachineBehaviour::Shake(const Run::Camera::CameraShakeParameters* parameters) {
    if (parameters) DoCameraShake(parameters);
}

bool CameraMachineBehaviour::IsShaking(const std::shared_ptr<const void>& shake) const {
    return _cameraModifier && _cameraModifier->IsShaking(shake);
}

bool CameraMachineBehaviour::IsAnyShaking() const { return _cameraModifier && _cameraModifier->IsAnyShaking(); }

void CameraMachineBehaviour::StopShake(const std::shared_ptr<const void>& shake) {
    if (_cameraModifier) _cameraModifier->StopShake(shake);
}

void CameraMachineBehaviour::StopAllShaking() {
    if (_cameraModifier) _cameraModifier->StopAllShaking();
}

// The start is recorded even when there is no animator to trigger.
void CameraMachineBehaviour::StartCameraIntroSequenceAnimation() {
    _cameraIntroStarted = true;
    if (_cameraAnimator) _cameraAnimator->SetTrigger(IntroSequenceTrigger);
}

void CameraMachineBehaviour::ToggleCameraAnimation(bool active) {
    _cameraAnimationActive = active;
    if (!_cameraAnimator) return;
    // Either way the rig starts from rest: on, for the cinematic to come;
    // off, so no pose of a cinematic cut short stays on the camera.
    _cameraAnimator->ResetParametersToDefaults();
    // The controller's first state serves as the rest pose. Without a controller or states only
    // the parameters go back to their defaults before the pose is applied.
    const auto& controller = _cameraAnimator->runtimeAnimatorController();
    if (controller && !controller->states.empty()) _cameraAnimator->Play(controller->states.front().name);
    // Written out right here, because an animator about to be switched off would not write the
    // pose in a later update.
    _cameraAnimator->Pose();
    _cameraAnimator->setEnabled(active);
}

// Stops a running transition first, or the next Update would overwrite the new scale with a step
// of the old one.
void CameraMachineBehaviour::SetRootScale(Engine::Vector3 newScale) {
    _rootScaleRunning = false;
    transform()->setLocalScale(newScale);
}

void CameraMachineBehaviour::SetRootScale(Engine::Vector3 newScale, float duration, Engine::AnimationCurve curve) {
    _rootScaleRunning = false;
    // Put this way round, the test catches NaN as well as zero and negative durations, none of
    // which StepRootScale could divide by sensibly.
    if (!(duration > 0.0f)) {
        transform()->setLocalScale(newScale);
        return;
    }
    // Starts from the present scale, so a call in the middle of another transition carries on from
    // where that one had got to.
    _rootScaleStart = transform()->localScale();
    _rootScaleTarget = newScale;
    _rootScaleElapsed = 0.0f;
    _rootScaleDuration = duration;
    _rootScaleCurve = std::move(curve);
    _rootScaleRunning = true;
    // Like a routine started now: its first step runs at once.
    StepRootScale();
}

// From scale 1 to 2 over 0.5 seconds, with a linear curve and frames of 0.25 seconds, the steps
// set 1, then 1.5, then 2. The last step takes the target itself, so the end is exact whatever the
// curve gives at 1.
void CameraMachineBehaviour::StepRootScale() {
    if (_rootScaleElapsed >= _rootScaleDuration) {
        transform()->setLocalScale(_rootScaleTarget);
        _rootScaleRunning = false;
        return;
    }
    // The clamp cuts off a curve that overshoots, so the scale stays between start and target.
    const float k = std::clamp(_rootScaleCurve.Evaluate(_rootScaleElapsed / _rootScaleDuration), 0.0f, 1.0f);
    transform()->setLocalScale(_rootScaleStart + (_rootScaleTarget - _rootScaleStart) * k);
    // Advanced after use, so the first step shows the curve at its very beginning.
    _rootScaleElapsed += Engine::Time::deltaTime();
}

void CameraMachineBehaviour::TriggerShieldHitEffect() {
    if (_shieldHitEffect) _shieldHitEffect->Play(0.0f);
}

void CameraMachineBehaviour::TriggerSpeedJuiceShieldHitEffect() {
    if (_speedJuiceShieldHitEffect) _speedJuiceShieldHitEffect->Play(0.0f);
}

void CameraMachineBehaviour::SetIntroThemeOverride(bool active) {
    if (!_themeDataSelector) return;
    if (!active) {
        // The host itself is the registered provider, so it passes itself again to be taken off.
        _themeDataSelector->RemoveAsOverrideDataProvider(this);
        return;
    }
    const Run::Camera::CameraThemeData* intro = _defaultCameraData ? _defaultCameraData->introThemeData() : nullptr;
    // Without an intro theme nothing changes, and an override already in place stays.
    if (!intro) return;
    // Filled before the host is registered, so the selector finds the intro theme from its first
    // read.
    _introThemeData.setValue(intro);
    _themeDataSelector->SetOverrideDataProvider(this);
}

// The callbacks registered in Init capture this host, so they are replaced with empty ones;
// otherwise the triggers, intro chunks, skyline, sky plate and scanners could still be handed a
// destroyed object.
void CameraMachineBehaviour::OnDestroy() {
    if (_themeDataSelector) _themeDataSelector->RemoveAsOverrideDataProvider(this);
    Camera::ClampCameraHeightTrigger::InitializeType(nullptr);
    Vellgate::Level::IntroLevelChunk::InitializeType(nullptr);
    Rendering::SkylineSetup::InitializeType(nullptr);
    Rendering::Skyplate::InitializeType(nullptr);
    Rendering::LaserScanner::InitializeType(nullptr);
    _rootScaleRunning = false;
    // The service can outlive the host, and its callback would then apply settings through a host
    // that is gone.
    _qualityChanged.Unsubscribe();
}

} // namespace Vellgate::App::States
