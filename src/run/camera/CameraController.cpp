/*
 * Keeps two motions apart: the container follows the runner, while the camera's own view, offset
 * and rotation blend between settings. A change of the active provider or of its data leads to
 * SetDesiredSettings, which records the start and the target; Update then advances the time and
 * Evaluate writes the blended values until the target is cleared. InitializeType has to run before
 * a controller is built, because the speed provider is fetched once, in the constructor; without
 * it transitions keep their plain duration.
 */
#include "run/camera/CameraController.h"

#include "core/camera/CameraTransformData.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "run/character/ICharacter.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/IGameSpeedProvider.h"

#include <cmath>

namespace Vellgate::Run::Camera {

namespace {

// Ease in and out with flat ends: 3t² - 2t³.
float FovCurve(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

Engine::Provider<Level::IGameSpeedProvider>& CameraController::GameSpeedProviderProvider() {
    static Engine::Provider<Level::IGameSpeedProvider> provider;
    return provider;
}

void CameraController::InitializeType(Engine::Provider<Level::IGameSpeedProvider> gameSpeedProviderProvider) {
    GameSpeedProviderProvider() = std::move(gameSpeedProviderProvider);
}

void CameraController::ResetTypeForTests() { GameSpeedProviderProvider() = nullptr; }

void CameraController::Reflect(Engine::TypeBuilder<CameraController>& t) {
    t.Name("CameraController").Method("InitializeType", &CameraController::InitializeType);
}

CameraController::CameraController(Engine::Camera* camera, Engine::Transform* cameraContainerTransform,
                                   TransformSelector* cameraTransformDataObjectSelector)
    : _camera(camera), _cameraContainerTransform(cameraContainerTransform),
      _selector(cameraTransformDataObjectSelector) {
    if (_camera) _cameraTransform = _camera->transform();
    if (auto& provider = GameSpeedProviderProvider()) _gameSpeedProvider = provider();
    _dynamicSettings.followCharacter = true;
    _dynamicSettings.setFov = true;
    _dynamicSettings.setRotation = true;
    _dynamicSettings.setOffset = true;
    if (!_selector) return;
    _providerChanged = _selector->activeDataProviderChanged().Subscribe(
        [this](TransformProvider* provider) { OnTransformDataProviderChanged(provider); });
    TransformProvider* active = _selector->activeDataProvider();
    // Start and current values are both seeded from the active data, so the transition begun below
    // blends between equal values instead of sweeping in from default settings.
    if (active && active->dataObject().value()) {
        _lastSettings = active->dataObject().value()->targetSettings;
        _currentSettings = active->dataObject().value()->targetSettings;
    }
    OnTransformDataProviderChanged(active);
}

CameraController::~CameraController() = default;

void CameraController::OnTransformDataProviderChanged(TransformProvider* provider) {
    // The old provider's data is no longer heard even when the new provider is null; a transition
    // already running then carries on to its target.
    _dataChanged.Unsubscribe();
    _currentDataObjectProvider = provider;
    if (!provider) return;
    _dataChanged = provider->dataObject().onChanged().Subscribe(
        [this](const CameraTransformData* const& data) { OnActiveTransformDataChanged(data); });
    OnActiveTransformDataChanged(provider->dataObject().value());
}

void CameraController::OnActiveTransformDataChanged(const CameraTransformData* data) {
    // A provider without data (a zone with no entry and no fallback) keeps
    // the camera where it is.
    if (data) SetDesiredSettings(data->targetSettings, data->duration);
}

void CameraController::SetFollowTarget(Character::ICharacter* target) {
    _groundedChanged.Unsubscribe();
    _target = target;
    _targetTransform = target ? Engine::Handle<Engine::Transform>(target->transform()) : nullptr;
    // Forgetting the old position makes the first followed step record no forward move, instead of
    // the distance between the old and the new target.
    _hasLastCharacterPos = false;
    if (target)
        _groundedChanged =
            target->onGroundedStateChanged().Subscribe([this](bool grounded) { TargetGroundedStateChanged(grounded); });
    ResetFollowPosition();
}

void CameraController::ResetFollowPosition() {
    Engine::Transform* target = _targetTransform.get();
    if (!_target || !target || !_cameraContainerTransform) return;
    _cameraContainerTransform->setPosition(target->position());
}

float CameraController::GameSpeedRatio() {
    Level::IGameSpeedProvider* provider = _gameSpeedProvider.get();
    if (dynamic_cast<Level::CurrentRunGameSpeedProvider*>(provider) && !Level::CurrentRunGameSpeedProvider::source())
        provider = nullptr;
    if (!provider) return 1.0f;
    const float speed = provider->gameSpeed();
    const float minSpeed = provider->minSpeed();
    // Written as negated comparisons so that NaN also gives 1.
    if (!(speed > 0.0f) || !(minSpeed > 0.0f)) return 1.0f;
    // With speed 15, maximum 12 and minimum 6 the ratio is 2, so a 1 second transition takes 0.5
    // seconds. A speed below the minimum gives a ratio under 1 and lengthens it.
    return std::min(speed, provider->maxSpeed()) / minSpeed;
}

void CameraController::SetDesiredSettings(const CameraSettings& settings, float transitionTime) {
    if (settings.adjustForGameSpeed) transitionTime /= GameSpeedRatio();
    _lastSettings.CopyValues(_currentSettings);
    // Following switches at once, while field of view, offset and rotation blend over the
    // transition.
    _currentSettings.followCharacter = settings.followCharacter;
    _desiredSettings = settings;
    _desiredSettings->adjustForGameSpeed = settings.adjustForGameSpeed;
    _totalTransitionTime = transitionTime;
    _currentTransitionTime = 0.0f;
    _dynamicZ = 0.0f;
    // A time of zero or less jumps to the end and clears the target here, so Update does not
    // divide by it.
    Evaluate(transitionTime <= 0.0f ? 1.0f : 0.0f);
}

void CameraController::Evaluate(float percent) {
    if (!_desiredSettings) return;
    percent = Engine::Clamp01(percent);
    const CameraSettings& desired = *_desiredSettings;
    if (desired.setFov) {
        // The field of view takes the cubic curve, offset and rotation the sine one: a quarter of
        // the way from 60 to 80 it is 63.125.
        _currentSettings.fov = _lastSettings.fov + (desired.fov - _lastSettings.fov) * FovCurve(percent);
        if (_camera) _camera->setFieldOfView(_currentSettings.fov);
    }
    if (desired.setOffset) {
        _currentSettings.offset = SineEaseInOut(_lastSettings.offset, desired.offset, percent);
        if (_cameraTransform) _cameraTransform->setLocalPosition(_currentSettings.offset);
    }
    if (desired.setRotation) {
        _currentSettings.rotation = SineEaseInOut(_lastSettings.rotation, desired.rotation, percent);
        if (_cameraTransform) _cameraTransform->setLocalRotation(Engine::Euler(_currentSettings.rotation));
    }
    // Has to stay last, since desired refers to the value inside the optional.
    if (percent >= 1.0f) _desiredSettings.reset();
}

void CameraController::ForceFinishTransition() {
    _currentTransitionTime = 1.0f;
    _totalTransitionTime = 1.0f;
    _transitionDelta = 1.0f;
    // The forward glide is dropped with the blend, so the follow point returns to the last
    // recorded runner position plus the lateral offset.
    _dynamicZ = 0.0f;
    if (_desiredSettings) Evaluate(1.0f);
}

void CameraController::Update(float dt, bool withProgress) {
    Engine::Transform* target = _targetTransform.get();
    if (!_target || !target) return;

    if (_desiredSettings) {
        _currentTransitionTime += dt;
        const float p = _currentTransitionTime / _totalTransitionTime;
        _transitionDelta = p;
        // Has to come before Evaluate, which may clear the target. Once following stops,
        // _lastMoveZ keeps the last followed step: a move of 0.2 adds 0.05 halfway through, where
        // the weight is 0.25.
        if (!_desiredSettings->followCharacter) _dynamicZ += _lastMoveZ * (1.0f - p) * (1.0f - p);
        Evaluate(p);
    }

    if (_currentSettings.followCharacter) {
        const Engine::Vector3 position = target->position();
        _lastMoveZ = _hasLastCharacterPos ? position.z - _lastCharacterPos.z : 0.0f;
        _lastCharacterPos = position;
        _hasLastCharacterPos = true;
    }

    UpdateDynamicValues();
    const Engine::Vector3 t = _lastCharacterPos + _dynamicSettings.offset;

    if (_cameraContainerTransform) {
        const Engine::Vector3 container = _cameraContainerTransform->position();
        const float newX = Engine::Lerp(container.x, t.x, dt * FollowSpeedModifierX);
        const float newZ = Engine::Lerp(container.z, t.z, dt * FollowSpeedModifierZ);
        const float ground = _target->lastGroundedHeight();
        // The minimum lets the height sink with a runner who is below the last ground.
        float h = std::min(t.y, ground);
        // For a runner at 3 over ground at 1 the aimed height is 2 while the counter is above 0,
        // otherwise 1.
        if (!_target->isGrounded() && _followInAirCounter > 0) h += std::max(0.0f, (t.y - ground) * 0.5f);
        float newY = Engine::Lerp(container.y, h, dt * FollowSpeedModifierY);
        if (_currentSettings.followCharacter) {
            // Runner at 5 and newY at 2 give d = 3, so newY rises to 3; runner at 0 and newY at 2
            // give d = -2, so newY drops to 1.75.
            const float d = t.y - newY;
            if (d > MaxHeightDistance) newY += d - MaxHeightDistance;
            else if (d < MinHeightDistance) newY += d - MinHeightDistance;
        }
        if (withProgress) _cameraContainerTransform->setPosition(Engine::Vector3(newX, newY, newZ));
    }

    if (_cameraTransform) {
        Engine::Vector3 euler = _cameraTransform->localEulerAngles();
        float e = _currentSettings.rotation.x - euler.x;
        // Takes the short way round: a wanted 10 against a current 350 gives -340, which becomes
        // 20.
        if (e > 180.0f) e -= 360.0f;
        else if (e < -180.0f) e += 360.0f;
        euler.x += Engine::Lerp(0.0f, e, dt);
        _cameraTransform->setLocalRotation(Engine::Euler(euler));
    }
}

void CameraController::UpdateDynamicValues() {
    // Centred on x = 2: positions 0, 2 and 4 give 0.5, 0 and -0.5, and positions further out are
    // held at those ends.
    _dynamicSettings.offset.x = -0.25f * Engine::Clamp(_lastCharacterPos.x - 2.0f, -2.0f, 2.0f);
    _dynamicSettings.offset.y = 0.0f;
    _dynamicSettings.offset.z = _dynamicZ;
}

Engine::Vector3 CameraController::SineEaseInOut(Engine::Vector3 a, Engine::Vector3 b, float t) {
    // Half a cosine wave, so the blend starts and ends with no speed; t = 0.25 gives about 0.146
    // and t = 0.5 gives 0.5.
    const float s = 0.5f * (1.0f - std::cos(Engine::Pi * Engine::Clamp01(t)));
    return a + (b - a) * s;
}

} // namespace Vellgate::Run::Camera
