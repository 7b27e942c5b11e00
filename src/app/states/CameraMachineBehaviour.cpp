#include "app/states/CameraMachineBehaviour.h"

#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "level/LevelChunk.h"
#include "level/LevelTreeNode.h"
#include "level/LevelWorld.h"
#include "rendering/CustomizeFrustumCulling.h"
#include "rendering/SkylineSetup.h"
#include "rendering/VFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/camera/CameraController.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraFallingDeathState.h"
#include "run/camera/CameraGetawayDroneState.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraModifier.h"
#include "run/camera/CameraRunState.h"
#include "run/camera/CameraThemeController.h"
#include "run/camera/CameraTransformData.h"
#include "run/level/ILevel.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::App::States {

namespace Camera = Vellgate::Run::Camera;

Engine::Provider<Run::IGameController>& CameraMachineBehaviour::GameControllerProvider() {
    static Engine::Provider<Run::IGameController> provider;
    return provider;
}

Engine::Provider<Rendering::SkylineSetup>& CameraMachineBehaviour::SkylineSetupProvider() {
    static Engine::Provider<Rendering::SkylineSetup> provider;
    return provider;
}

void CameraMachineBehaviour::InitializeType(Engine::Provider<Run::IGameController> gameController,
                                            Engine::Provider<Rendering::SkylineSetup> skylineSetup) {
    GameControllerProvider() = std::move(gameController);
    SkylineSetupProvider() = std::move(skylineSetup);
}

void CameraMachineBehaviour::Reflect(Engine::TypeBuilder<CameraMachineBehaviour>& t) {
    t.Name("CameraMachineBehaviour").Method("InitializeType", &CameraMachineBehaviour::InitializeType);
}

void CameraMachineBehaviour::ResetTypeForTests() {
    GameControllerProvider() = nullptr;
    SkylineSetupProvider() = nullptr;
}

CameraMachineBehaviour::CameraMachineBehaviour()
    : _introSequenceTransformData(std::make_unique<Camera::CameraTransformData>()),
      _reviveTransformData(std::make_unique<Camera::CameraTransformData>()),
      _deathTransformData(std::make_unique<Camera::CameraTransformData>()),
      _deathFallingTransformData(std::make_unique<Camera::CameraTransformData>()),
      _getawayDroneTransformData(std::make_unique<Camera::CameraTransformData>()) {}

CameraMachineBehaviour::~CameraMachineBehaviour() = default;

void CameraMachineBehaviour::Init() {
    if (_initialized) throw Engine::InvalidOperationError("The camera host has already been initialized.");
    _initialized = true;
    if (_mainCamera) _mainCamera->setEnabled(false);

    if (GameControllerProvider()) _gameController = GameControllerProvider()();
    if (SkylineSetupProvider()) _skylineSetup = SkylineSetupProvider()();

    _cameraController = std::make_unique<Camera::CameraController>(_cameraContainer);
    _themeController = std::make_unique<Camera::CameraThemeController>();
    _themeController->Initialize(_skylineSetup.get());

    _idleState = std::make_unique<Camera::CameraIdleState>(*_cameraController, *_themeController,
                                                           _introSequenceTransformData.get());
    _runState =
        std::make_unique<Camera::CameraRunState>(*_cameraController, *_themeController, _reviveTransformData.get());
    _deathState =
        std::make_unique<Camera::CameraDeathState>(*_cameraController, *_themeController, _deathTransformData.get());
    _fallingDeathState = std::make_unique<Camera::CameraFallingDeathState>(*_cameraController, *_themeController,
                                                                           _deathFallingTransformData.get());
    _getawayDroneState = std::make_unique<Camera::CameraGetawayDroneState>(*_cameraController, *_themeController,
                                                                           _getawayDroneTransformData.get());
    _machine.SetTransitions({
        {_idleState.get(), {_runState.get()}},
        {_runState.get(), {_idleState.get(), _deathState.get(), _fallingDeathState.get(), _getawayDroneState.get()}},
        {_deathState.get(), {_idleState.get(), _runState.get()}},
        {_fallingDeathState.get(), {_idleState.get(), _runState.get()}},
        {_getawayDroneState.get(), {_idleState.get()}},
    });
    _machine.Start();

    // The run events exist once the application machine has started; a
    // controller made earlier announces them.
    if (_gameController) {
        if (Run::IRunEvents* events = _gameController->runEvents())
            HookRunEvents(*events);
        else
            _eventsHooked = _gameController->eventsHooked().Subscribe([this] {
                if (Run::IRunEvents* later = _gameController->runEvents()) HookRunEvents(*later);
            });
    }
}

void CameraMachineBehaviour::HookRunEvents(Run::IRunEvents& events) {
    _eventsHooked.Unsubscribe();
    _runCreated = events.runCreated().Subscribe([this](Run::IRun& run) {
        _worldReset.Unsubscribe();
        if (Run::Level::ILevel* level = run.level())
            _worldReset = level->onWorldReset().Subscribe([this](Engine::Vector3 direction) {
                if (_cameraContainer) _cameraContainer->setPosition(_cameraContainer->position() + direction);
            });
    });
    _runStarted = events.runStarted().Subscribe([this](Run::IRun& run) { OnRunStarted(run); });
    _runEnded = events.runEnded().Subscribe([this](Run::IRun& run) { OnRunEnded(run); });
}

void CameraMachineBehaviour::OnRunStarted(Run::IRun& run) {
    _runLevel = run.level();
    _worldEnter.Unsubscribe();
    if (_runLevel)
        _worldEnter = _runLevel->onWorldEnter().Subscribe(
            [this](Vellgate::Level::LevelWorld world) { _clampCameraHeightToGround = world == Vellgate::Level::LevelWorld::Underground; });
}

void CameraMachineBehaviour::OnRunEnded(Run::IRun& run) {
    (void)run;
    _worldEnter.Unsubscribe();
    _runLevel = nullptr;
    _clampCameraHeightToGroundOverride.reset();
    _clampCameraHeightToGround = false;
}

void CameraMachineBehaviour::Update() {
    _machine.Update();
    if (_rootScaleRunning) StepRootScale();
    if (clampInForce()) ClampHeight();
}

void CameraMachineBehaviour::FixedUpdate() { _machine.FixedUpdate(); }

void CameraMachineBehaviour::ClampHeight() {
    if (!_cameraContainer || !_runLevel) return;
    const Vellgate::Level::LevelTreeNode* node = _runLevel->currentNode();
    if (!node || !node->levelChunk) return;
    const float limit = node->levelChunk->transform()->position().y + _clampedHeightOffsetInUnderground;
    Engine::Vector3 position = _cameraContainer->position();
    if (position.y > limit) {
        position.y = limit;
        _cameraContainer->setPosition(position);
    }
}

void CameraMachineBehaviour::ApplyMainCamera(bool active) {
    if (_mainCamera) _mainCamera->setEnabled(active);
    if (_customFrustumCulling) _customFrustumCulling->setEnabled(active);
}

void CameraMachineBehaviour::ApplyParallaxCamera(bool active) {
    if (_themeController) _themeController->ToggleParallaxCamera(active);
}

void CameraMachineBehaviour::SetMainCameraActive(bool active) {
    _mainCameraActive = active;
    if (!_gameCamerasActiveOverride) ApplyMainCamera(active);
}

void CameraMachineBehaviour::SetParallaxCameraActive(bool active) {
    _parallaxCameraActive = active;
    if (!_gameCamerasActiveOverride) ApplyParallaxCamera(active);
}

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

void CameraMachineBehaviour::SetRootScale(Engine::Vector3 newScale) {
    _rootScaleRunning = false;
    transform()->setLocalScale(newScale);
}

void CameraMachineBehaviour::SetRootScale(Engine::Vector3 newScale, float duration, Engine::AnimationCurve curve) {
    _rootScaleRunning = false;
    if (!(duration > 0.0f)) {
        transform()->setLocalScale(newScale);
        return;
    }
    _rootScaleStart = transform()->localScale();
    _rootScaleTarget = newScale;
    _rootScaleElapsed = 0.0f;
    _rootScaleDuration = duration;
    _rootScaleCurve = std::move(curve);
    _rootScaleRunning = true;
    // Like a routine started now: its first step runs at once.
    StepRootScale();
}

void CameraMachineBehaviour::StepRootScale() {
    if (_rootScaleElapsed >= _rootScaleDuration) {
        transform()->setLocalScale(_rootScaleTarget);
        _rootScaleRunning = false;
        return;
    }
    const float k = std::clamp(_rootScaleCurve.Evaluate(_rootScaleElapsed / _rootScaleDuration), 0.0f, 1.0f);
    transform()->setLocalScale(_rootScaleStart + (_rootScaleTarget - _rootScaleStart) * k);
    _rootScaleElapsed += Engine::Time::deltaTime();
}

void CameraMachineBehaviour::TriggerShieldHitEffect() {
    if (_shieldHitEffect) _shieldHitEffect->Play();
}

void CameraMachineBehaviour::TriggerSpeedJuiceShieldHitEffect() {
    if (_speedJuiceShieldHitEffect) _speedJuiceShieldHitEffect->Play();
}

void CameraMachineBehaviour::OnDestroy() { _rootScaleRunning = false; }

} // namespace Vellgate::App::States
