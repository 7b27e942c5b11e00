#pragma once
// The component that carries the game camera: the main camera inside a
// container that follows the runner, the camera modifier for offsets, two
// hit effects and the camera state machine (idle, run, death, falling
// death, getaway drone), to which it forwards frames and physics steps.
// One per process; IStateMachine<CameraState> is bound to its machine().
//
// Init (once, from loading) wires the parts, builds and starts the machine
// in idle and follows the game controller's run events: while a run is in
// an underground world the camera container is kept at most
// clampedHeightOffsetInUnderground above the current chunk (an override
// forces the clamp on or off; the end of the run clears both), and the
// level's world resets move the container along.
//
// Game cameras: SetMainCameraActive / SetParallaxCameraActive record the
// wish and apply it unless SetGameCamerasActiveOverride holds both cameras
// in one state; clearing the override re-applies the recorded wishes.
//
// Providers come through InitializeType (the game controller, the skyline
// set-up); the quality settings and the intro animator arrive with their
// issues. Fails: Init twice throws InvalidOperationError; a negative or NaN
// root-scale duration is treated as 0 (the target is set at once).

#include "app/states/StateMachine.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/loop/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "run/camera/CameraState.h"

#include <memory>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {
class CustomizeFrustumCulling;
class SkylineSetup;
class VFX;
}

namespace Vellgate::Run {
class IGameController;
class IRun;
class IRunEvents;
namespace Camera {
class CameraController;
class CameraDeathState;
class CameraFallingDeathState;
class CameraGetawayDroneState;
class CameraIdleState;
class CameraModifier;
class CameraRunState;
class CameraThemeController;
struct CameraTransformData;
} // namespace Camera
namespace Character {
class ICharacter;
}
namespace Level {
class ILevel;
}
} // namespace Vellgate::Run

namespace Vellgate::App::States {

class CameraMachineBehaviour : public Engine::Behaviour {
public:
    CameraMachineBehaviour();
    ~CameraMachineBehaviour() override;

    static void InitializeType(Engine::Provider<Run::IGameController> gameController,
                               Engine::Provider<Rendering::SkylineSetup> skylineSetup);
    static void Reflect(Engine::TypeBuilder<CameraMachineBehaviour>& t);
    // Tests only: forgets the providers.
    static void ResetTypeForTests();

    // Designer set-up (scene or template), before Init.
    void setMainCamera(Engine::Behaviour* camera) { _mainCamera = camera; }
    void setCustomFrustumCulling(Rendering::CustomizeFrustumCulling* component) { _customFrustumCulling = component; }
    void setCameraContainer(Engine::Transform* container) { _cameraContainer = container; }
    void setCameraModifier(Run::Camera::CameraModifier* modifier) { _cameraModifier = modifier; }
    void setShieldHitEffects(Rendering::VFX* shieldHit, Rendering::VFX* speedJuiceShieldHit) {
        _shieldHitEffect = shieldHit;
        _speedJuiceShieldHitEffect = speedJuiceShieldHit;
    }
    void setClampedHeightOffsetInUnderground(float offset) { _clampedHeightOffsetInUnderground = offset; }

    void Init();

    StateMachine<Run::Camera::CameraState>& machine() { return _machine; }
    Engine::Behaviour* mainCamera() const { return _mainCamera; }
    Run::Camera::CameraController* cameraController() const { return _cameraController.get(); }

    void SetMainCameraActive(bool active);
    void SetParallaxCameraActive(bool active);
    void SetGameCamerasActiveOverride(std::optional<bool> overrideValue);
    std::optional<bool> gameCamerasActiveOverride() const { return _gameCamerasActiveOverride; }

    // Ignored before Init (nothing follows yet).
    void SetFollowTarget(Run::Character::ICharacter* character);
    void SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation);

    // Both forms stop a running timed change first.
    void SetRootScale(Engine::Vector3 newScale);
    void SetRootScale(Engine::Vector3 newScale, float duration, Engine::AnimationCurve curve);
    bool isRootScaling() const { return _rootScaleRunning; }

    void TriggerShieldHitEffect();
    void TriggerSpeedJuiceShieldHitEffect();

    void SetClampCameraOverride(bool shouldOverride) { _clampCameraHeightToGroundOverride = shouldOverride; }
    void EndClampCameraOverride() { _clampCameraHeightToGroundOverride.reset(); }
    bool clampInForce() const {
        return _clampCameraHeightToGroundOverride.value_or(_clampCameraHeightToGround);
    }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void HookRunEvents(Run::IRunEvents& events);
    void ApplyMainCamera(bool active);
    void ApplyParallaxCamera(bool active);
    void OnRunStarted(Run::IRun& run);
    void OnRunEnded(Run::IRun& run);
    void StepRootScale();
    void ClampHeight();

    static Engine::Provider<Run::IGameController>& GameControllerProvider();
    static Engine::Provider<Rendering::SkylineSetup>& SkylineSetupProvider();

    StateMachine<Run::Camera::CameraState> _machine;
    Engine::Behaviour* _mainCamera = nullptr;
    Rendering::CustomizeFrustumCulling* _customFrustumCulling = nullptr;
    Engine::Transform* _cameraContainer = nullptr;
    Run::Camera::CameraModifier* _cameraModifier = nullptr;
    Rendering::VFX* _shieldHitEffect = nullptr;
    Rendering::VFX* _speedJuiceShieldHitEffect = nullptr;
    float _clampedHeightOffsetInUnderground = 0.0f;
    std::unique_ptr<Run::Camera::CameraTransformData> _introSequenceTransformData;
    std::unique_ptr<Run::Camera::CameraTransformData> _reviveTransformData;
    std::unique_ptr<Run::Camera::CameraTransformData> _deathTransformData;
    std::unique_ptr<Run::Camera::CameraTransformData> _deathFallingTransformData;
    std::unique_ptr<Run::Camera::CameraTransformData> _getawayDroneTransformData;

    std::shared_ptr<Run::IGameController> _gameController;
    std::shared_ptr<Rendering::SkylineSetup> _skylineSetup;
    std::unique_ptr<Run::Camera::CameraController> _cameraController;
    std::unique_ptr<Run::Camera::CameraThemeController> _themeController;
    std::unique_ptr<Run::Camera::CameraIdleState> _idleState;
    std::unique_ptr<Run::Camera::CameraRunState> _runState;
    std::unique_ptr<Run::Camera::CameraDeathState> _deathState;
    std::unique_ptr<Run::Camera::CameraFallingDeathState> _fallingDeathState;
    std::unique_ptr<Run::Camera::CameraGetawayDroneState> _getawayDroneState;

    std::optional<bool> _gameCamerasActiveOverride;
    bool _mainCameraActive = false;
    bool _parallaxCameraActive = false;
    bool _clampCameraHeightToGround = false;
    std::optional<bool> _clampCameraHeightToGroundOverride;
    Run::Level::ILevel* _runLevel = nullptr;

    bool _rootScaleRunning = false;
    Engine::Vector3 _rootScaleStart{};
    Engine::Vector3 _rootScaleTarget{};
    float _rootScaleElapsed = 0.0f;
    float _rootScaleDuration = 0.0f;
    Engine::AnimationCurve _rootScaleCurve;

    bool _initialized = false;
    Engine::Subscription _eventsHooked;
    Engine::Subscription _runCreated;
    Engine::Subscription _runStarted;
    Engine::Subscription _runEnded;
    Engine::Subscription _worldReset;
    Engine::Subscription _worldEnter;
};

} // namespace Vellgate::App::States
