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
// level's world resets move the container along (and the bend's smoothed
// camera position with it).
//
// Game cameras: SetMainCameraActive / SetParallaxCameraActive record the
// wish and apply it unless SetGameCamerasActiveOverride holds both cameras
// in one state; clearing the override re-applies the recorded wishes.
//
// Graphics quality: at Init and after every highQualityGraphicsChanged of
// the quality service, the main camera's far clip becomes the current
// settings' render distance and the colour-correction component is on
// exactly when they ask for colour correction; then the theme controller
// jumps to its target settings.
//
// State placements: the five camera states place the camera with the
// designer's transform data (the main scene's, content
// Run/Camera/Transforms/States); a state left unset gets a new asset's
// values, which move nothing.
//
// Camera data: Init makes a DefaultCameraDataProvider over the default
// camera data and the game controller and makes it the default provider of
// the theme and transform selectors.
//
// Providers come through InitializeType, six in the order of the full
// form (the reflected one); a provider that is empty, or a service that is
// null, leaves its part out (no quality, no default camera data, no
// selector). Init makes it the camera rig every intro chunk directs.
// The rig is the designer's (content Scenes/MainScene: the container, the
// main camera on a child tagged "MainCamera", and the menu camera beside
// it in the container, which wears the main camera's world look). Init
// gives the main camera's object the world look's camera components it
// lacks (the widened culling and the colour correction the themes grade
// through). Without a container nothing follows the runner and
// the run camera poses nothing.
// Menu camera: the menu's own view, switched by SetMenuCameraActive (the
// menu state turns it on when entered and off when left); Init turns it
// off.
// Fails: Init twice throws InvalidOperationError; a negative or NaN
// root-scale duration is treated as 0 (the target is set at once).

#include "core/states/StateMachine.h"
#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "level/chunks/IIntroCameraRig.h"
#include "rendering/ICharacterCamera.h"
#include "rendering/IWorldRun.h"
#include "run/camera/CameraState.h"
#include "run/camera/ICameraHeightClamp.h"
#include "run/camera/ICameraShaker.h"
#include "run/camera/IGameCameras.h"
#include "ui/presentation/TransformSetup.h"

#include <memory>
#include <optional>

namespace Engine {
class Animator;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::App::Device {
class QualityService;
struct CustomQualitySettings;
} // namespace Vellgate::App::Device

namespace Vellgate::Core::Values {
template <class T>
class IDataObjectSelector;
}

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Rendering {
class CustomizeFrustumCulling;
class SkylineSetup;
class VFX;
} // namespace Vellgate::Rendering

namespace Vellgate::Run {
class IGameController;
class IRun;
class Run;
class IRunEvents;
namespace Camera {
class CameraController;
class CameraDeathState;
class CameraFallingDeathState;
class CameraGetawayDroneState;
class CameraIdleState;
class CameraModifier;
class IShakeStrengthProvider;
class CameraRunState;
class CameraThemeController;
class DefaultCameraData;
class DefaultCameraDataProvider;
struct CameraThemeData;
using Core::Camera::CameraTransformData;
} // namespace Camera
namespace Character {
class ICharacter;
}
namespace Level {
class ILevel;
}
} // namespace Vellgate::Run

namespace Vellgate::App::States {

using Core::States::StateMachine;

class CameraMachineBehaviour : public Engine::Behaviour,
                               public Run::Camera::IGameCameras,
                               public Run::Camera::ICameraHeightClamp,
                               public Vellgate::Level::IIntroCameraRig,
                               public Run::Camera::ICameraShaker,
                               public Rendering::IWorldRun,
                               public Core::Values::IDataObjectProvider<const Run::Camera::CameraThemeData*>,
                               public Rendering::ICharacterCamera {
public:
    CameraMachineBehaviour();
    ~CameraMachineBehaviour() override;

    using ThemeSelector = Core::Values::IDataObjectSelector<const Run::Camera::CameraThemeData*>;
    using TransformSelector = Core::Values::IDataObjectSelector<const Run::Camera::CameraTransformData*>;

    static void InitializeType(Engine::Provider<Device::QualityService> qualityService,
                               Engine::Provider<Run::Camera::DefaultCameraData> defaultCameraData,
                               Engine::Provider<Run::IGameController> gameController,
                               Engine::Provider<ThemeSelector> themeDataSelector,
                               Engine::Provider<TransformSelector> transformDataSelector,
                               Engine::Provider<Rendering::SkylineSetup> skylineSetup);
    // The reflected form: the other four providers stay empty.
    static void InitializeType(Engine::Provider<Run::IGameController> gameController,
                               Engine::Provider<Rendering::SkylineSetup> skylineSetup);
    static void Reflect(Engine::TypeBuilder<CameraMachineBehaviour>& t);
    // Tests only: forgets the providers.
    static void ResetTypeForTests();

    // Designer set-up (scene or template), before Init.
    void setMainCamera(Engine::Behaviour* camera) { _mainCamera = camera; }
    void setMenuCamera(Engine::Behaviour* camera) { _menuCamera = camera; }
    Engine::Behaviour* menuCamera() const { return _menuCamera; }
    void setCustomFrustumCulling(Rendering::CustomizeFrustumCulling* component) { _customFrustumCulling = component; }
    void setCameraContainer(Engine::Transform* container) { _cameraContainer = container; }
    void setCameraModifier(Run::Camera::CameraModifier* modifier) { _cameraModifier = modifier; }
    Run::Camera::CameraModifier* cameraModifier() const { return _cameraModifier; }
    void setShieldHitEffects(Rendering::VFX* shieldHit, Rendering::VFX* speedJuiceShieldHit) {
        _shieldHitEffect = shieldHit;
        _speedJuiceShieldHitEffect = speedJuiceShieldHit;
    }
    void setClampedHeightOffsetInUnderground(float offset) { _clampedHeightOffsetInUnderground = offset; }
    void setColorCorrectionComponent(Engine::Behaviour* component) { _colorCorrectionComponent = component; }
    void setThrowObjectToCameraTarget(Engine::Transform* target) { _throwObjectToCameraTarget = target; }
    void setDefaultTransformSetup(const UI::Presentation::TransformSetup& setup) { _defaultTransformSetup = setup; }

    // Designer data: the camera states' placements (content
    // Run/Camera/Transforms/States); an unset one moves nothing.
    const Run::Camera::CameraTransformData* _introSequenceTransformData = nullptr;
    const Run::Camera::CameraTransformData* _reviveTransformData = nullptr;
    const Run::Camera::CameraTransformData* _deathTransformData = nullptr;
    const Run::Camera::CameraTransformData* _deathFallingTransformData = nullptr;
    const Run::Camera::CameraTransformData* _getawayDroneTransformData = nullptr;
    // Designer data: the animator of the rig's intro animation; may be unset.
    Engine::Animator* _cameraAnimator = nullptr;

    void Init();
    // The camera container the run camera moves.
    Engine::Transform* cameraContainer() const { return _cameraContainer; }

    StateMachine<Run::Camera::CameraState>& machine() { return _machine; }
    Engine::Behaviour* mainCamera() const { return _mainCamera; }
    Run::Camera::CameraController* cameraController() const { return _cameraController.get(); }
    Engine::Transform* throwObjectToCameraTarget() const override { return _throwObjectToCameraTarget; }
    // Null until Init, and without default camera data.
    Run::Camera::DefaultCameraDataProvider* defaultCameraDataProvider() const {
        return _defaultCameraDataProvider.get();
    }
    // The far clip of the engine camera on the main camera's object; 0
    // without one.
    float currentRenderDistance() const;
    // The engine camera on the main camera's object; null without one.
    Engine::Camera* engineCamera() const;

    // The world's look follows the run through these (skyline, sky plate,
    // scanners); the game clock is the current run's, else the engine's.
    Engine::EventView<Engine::Vector3> worldRunCreated() override { return _worldRunCreated.view(); }
    Engine::EventView<> worldRunStarted() override { return _worldRunStarted.view(); }
    Engine::EventView<> worldRunEnded() override { return _worldRunEnded.view(); }
    Engine::Camera* worldMainCamera() const override { return engineCamera(); }
    float gameTimeScale() const override;
    float gameTime() const override;
    // False without a colour-correction component.
    bool colorCorrectionEnabled() const;
    void setColorCorrectionEnabled(bool enabled);

    void SetMainCameraActive(bool active) override;
    // Nothing without a menu camera.
    void SetMenuCameraActive(bool active);
    void SetParallaxCameraActive(bool active) override;
    void SetGameCamerasActiveOverride(std::optional<bool> overrideValue);
    std::optional<bool> gameCamerasActiveOverride() const { return _gameCamerasActiveOverride; }

    // Ignored before Init (nothing follows yet).
    void SetFollowTarget(Run::Character::ICharacter* character);
    void SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation);
    // Shakes, forwarded to the camera modifier; without a modifier nothing
    // shakes (DoCameraShake returns null).
    std::shared_ptr<const void> DoCameraShake(const Run::Camera::IShakeStrengthProvider* parameters) override;
    bool IsShaking(const std::shared_ptr<const void>& shake) const;
    bool IsAnyShaking() const;
    void StopShake(const std::shared_ptr<const void>& shake);
    void StopAllShaking();

    // Both forms stop a running timed change first.
    void SetRootScale(Engine::Vector3 newScale) override;
    void SetRootScale(Engine::Vector3 newScale, float duration, Engine::AnimationCurve curve) override;
    // The rig's intro animation (the intro chunk directs it), played by the
    // designer's camera animator (content Run/Camera/IntroCameraAnimator on
    // the camera container): the start fires its "IntroSequence" trigger;
    // turning the animation on or off puts the animator back in its first
    // state with its parameters at their defaults, poses that state's rest
    // and enables or disables it. Without an animator both are only recorded.
    static constexpr const char* IntroSequenceTrigger = "IntroSequence";
    void StartCameraIntroSequenceAnimation() override;
    void ToggleCameraAnimation(bool active) override;
    Engine::Animator* cameraAnimator() const { return _cameraAnimator; }
    // The intro chunk's menu look: the default camera data's intro theme
    // holds the theme selector's override (nothing without an intro theme).
    void SetIntroThemeOverride(bool active) override;
    const Core::Values::IEventVariable<const Run::Camera::CameraThemeData*>& dataObject() const override {
        return _introThemeData;
    }
    bool cameraIntroStarted() const { return _cameraIntroStarted; }
    bool cameraAnimationActive() const { return _cameraAnimationActive; }
    bool isRootScaling() const { return _rootScaleRunning; }

    // Puts this component's transform back to the designer's rest placement.
    void ResetTransform();

    void TriggerShieldHitEffect();
    void TriggerSpeedJuiceShieldHitEffect();
    // ICharacterCamera: the runner's effects shake and flash through these.
    void Shake(const Run::Camera::CameraShakeParameters* parameters) override;
    void PlayShieldHitEffect() override { TriggerShieldHitEffect(); }
    void PlaySpeedJuiceShieldHitEffect() override { TriggerSpeedJuiceShieldHitEffect(); }

    void SetClampCameraOverride(bool shouldOverride) override { _clampCameraHeightToGroundOverride = shouldOverride; }
    void EndClampCameraOverride() override { _clampCameraHeightToGroundOverride.reset(); }
    bool clampInForce() const { return _clampCameraHeightToGroundOverride.value_or(_clampCameraHeightToGround); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CompleteMainCamera();
    void HookRunEvents(Run::IRunEvents& events);
    void ApplyMainCamera(bool active);
    void ApplyParallaxCamera(bool active);
    void OnRunStarted(Run::IRun& run);
    void OnRunEnded(Run::IRun& run);
    void StepRootScale();
    void ClampHeight();
    void ApplyQualitySettings();

    struct Providers {
        Engine::Provider<Device::QualityService> qualityService;
        Engine::Provider<Run::Camera::DefaultCameraData> defaultCameraData;
        Engine::Provider<Run::IGameController> gameController;
        Engine::Provider<ThemeSelector> themeDataSelector;
        Engine::Provider<TransformSelector> transformDataSelector;
        Engine::Provider<Rendering::SkylineSetup> skylineSetup;
    };
    static Providers& TypeProviders();

    StateMachine<Run::Camera::CameraState> _machine;
    Engine::Behaviour* _mainCamera = nullptr;
    Rendering::CustomizeFrustumCulling* _customFrustumCulling = nullptr;
    Engine::Transform* _cameraContainer = nullptr;
    Run::Camera::CameraModifier* _cameraModifier = nullptr;
    Rendering::VFX* _shieldHitEffect = nullptr;
    Rendering::VFX* _speedJuiceShieldHitEffect = nullptr;
    float _clampedHeightOffsetInUnderground = 0.0f;
    Engine::Behaviour* _colorCorrectionComponent = nullptr;
    Engine::Transform* _throwObjectToCameraTarget = nullptr;
    UI::Presentation::TransformSetup _defaultTransformSetup;
    // What a state without designed data places: a new asset's values,
    // which move nothing.
    std::unique_ptr<Run::Camera::CameraTransformData> _unsetStateTransformData;

    std::shared_ptr<Device::QualityService> _qualityService;
    std::shared_ptr<Run::Camera::DefaultCameraData> _defaultCameraData;
    std::shared_ptr<Run::IGameController> _gameController;
    std::shared_ptr<ThemeSelector> _themeDataSelector;
    std::shared_ptr<TransformSelector> _transformDataSelector;
    std::shared_ptr<Rendering::SkylineSetup> _skylineSetup;
    std::unique_ptr<Run::Camera::DefaultCameraDataProvider> _defaultCameraDataProvider;
    const Device::CustomQualitySettings* _customQualitySettings = nullptr;
    bool _cameraIntroStarted = false;
    bool _cameraAnimationActive = false;
    Core::Values::EventVariable<const Run::Camera::CameraThemeData*> _introThemeData{nullptr};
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
    // The started run's own clock and powerups (the revive hold and the
    // follow-in-air powerups of the run camera); null between runs.
    Run::Run* _currentRun = nullptr;

    bool _rootScaleRunning = false;
    Engine::Vector3 _rootScaleStart{};
    Engine::Vector3 _rootScaleTarget{};
    float _rootScaleElapsed = 0.0f;
    float _rootScaleDuration = 0.0f;
    Engine::AnimationCurve _rootScaleCurve;

    bool _initialized = false;
    Engine::Behaviour* _menuCamera = nullptr;
    Engine::Event<Engine::Vector3> _worldRunCreated;
    Engine::Event<> _worldRunStarted;
    Engine::Event<> _worldRunEnded;
    Engine::Subscription _eventsHooked;
    Engine::Subscription _runCreated;
    Engine::Subscription _runStarted;
    Engine::Subscription _runEnded;
    Engine::Subscription _worldReset;
    Engine::Subscription _worldEnter;
    Engine::Subscription _qualityChanged;
};

} // namespace Vellgate::App::States
