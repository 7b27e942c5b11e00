#pragma once
// The run camera: once a physics step (Update, called by the camera
// states) it moves the camera container after the runner, and it blends
// the camera's own field of view, local offset and local rotation from the
// settings in force to the desired ones over a timed transition. Which
// settings are desired is the transform-data selector's business: every
// change of its active data starts a new transition.
//
// Following: the container goes to the runner's position plus a lateral
// offset (+0.5 in the left lane, 0 in the centre, -0.5 in the right) and,
// after a transition to settings that stop following, a forward glide that
// slows to a stop; X eases by dt·20, Z by dt·100, the height by dt·8
// towards the runner's last ground (half of a jump on top while
// followInAirCounter is above 0). While following, the container never
// lies more than 2 below or 1.75 above the runner. withProgress false (the
// idle camera) leaves the container where it is; transitions and the
// rotation ease run regardless.
//
// Game speed: a transition of settings with adjustForGameSpeed lasts
// duration / (min(speed, max) / min). The first settings are made while
// loading, before any run exists: with no current speed source, or a speed
// or minimum speed of 0 or less, the ratio is 1.
//
// Fails: never; Update does nothing without a target or with a destroyed
// target transform (transitions then pause). Main thread only.

#include "core/camera/CameraSettings.h"
#include "core/values/IDataObjectProvider.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace Engine {
class Camera;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {
class IGameSpeedProvider;
}

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Run::Camera {

using Core::Camera::CameraSettings;
using Core::Camera::CameraTransformData;

class CameraController {
public:
    using CameraSettings = Core::Camera::CameraSettings;
    using TransformSelector = Core::Values::IDataObjectSelector<const CameraTransformData*>;
    using TransformProvider = Core::Values::IDataObjectProvider<const CameraTransformData*>;

    static constexpr float FollowSpeedModifierX = 20.0f;
    static constexpr float FollowSpeedModifierY = 8.0f;
    static constexpr float FollowSpeedModifierZ = 100.0f;
    static constexpr float MinHeightDistance = -1.75f;
    static constexpr float MaxHeightDistance = 2.0f;

    static void InitializeType(Engine::Provider<Level::IGameSpeedProvider> gameSpeedProviderProvider);
    static void Reflect(Engine::TypeBuilder<CameraController>& t);
    // Tests only.
    static void ResetTypeForTests();

    // camera may be null (nothing is drawn, the settings still blend);
    // without a selector the settings stay at a new record's.
    CameraController(Engine::Camera* camera, Engine::Transform* cameraContainerTransform,
                     TransformSelector* cameraTransformDataObjectSelector);
    ~CameraController();
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    void SetFollowTarget(Character::ICharacter* target);
    Character::ICharacter* followTarget() const { return _target; }
    bool hasTarget() const { return _target != nullptr; }
    void ResetFollowPosition();

    void SetDesiredSettings(const CameraSettings& settings, float transitionTime);
    void Evaluate(float percent);
    void ForceFinishTransition();
    void Update(float dt, bool withProgress);
    void UpdateDynamicValues();

    const CameraSettings& currentSettings() const { return _currentSettings; }
    // Null while no transition runs.
    const CameraSettings* desiredSettings() const { return _desiredSettings ? &*_desiredSettings : nullptr; }
    const CameraSettings& dynamicSettings() const { return _dynamicSettings; }
    float totalTransitionTime() const { return _totalTransitionTime; }
    float transitionDelta() const { return _transitionDelta; }
    float dynamicZ() const { return _dynamicZ; }
    float lastMoveZ() const { return _lastMoveZ; }

    bool followInAir() const { return _followInAirCounter > 0; }
    int followInAirCounter() const { return _followInAirCounter; }
    void setFollowInAirCounter(int value) { _followInAirCounter = value < 0 ? 0 : value; }

    Engine::Transform* cameraContainerTransform() const { return _cameraContainerTransform; }

    static Engine::Vector3 SineEaseInOut(Engine::Vector3 a, Engine::Vector3 b, float t);

private:
    void OnTransformDataProviderChanged(TransformProvider* provider);
    void OnActiveTransformDataChanged(const CameraTransformData* data);
    void TargetGroundedStateChanged(bool grounded) { _targetIsGrounded = grounded; }
    float GameSpeedRatio();

    static Engine::Provider<Level::IGameSpeedProvider>& GameSpeedProviderProvider();

    Character::ICharacter* _target = nullptr;
    Engine::Handle<Engine::Transform> _targetTransform;
    Engine::Camera* _camera;
    Engine::Transform* _cameraContainerTransform;
    Engine::Transform* _cameraTransform = nullptr;
    bool _targetIsGrounded = true;
    CameraSettings _lastSettings;
    CameraSettings _currentSettings;
    std::optional<CameraSettings> _desiredSettings;
    float _currentTransitionTime = 0.0f;
    float _totalTransitionTime = 0.0f;
    float _transitionDelta = 0.0f;
    float _lastMoveZ = 0.0f;
    float _dynamicZ = 0.0f;
    Engine::Vector3 _lastCharacterPos{0.0f};
    bool _hasLastCharacterPos = false;
    TransformSelector* _selector;
    TransformProvider* _currentDataObjectProvider = nullptr;
    std::shared_ptr<Level::IGameSpeedProvider> _gameSpeedProvider;
    CameraSettings _dynamicSettings;
    int _followInAirCounter = 0;

    Engine::Subscription _providerChanged;
    Engine::Subscription _dataChanged;
    Engine::Subscription _groundedChanged;
};

} // namespace Vellgate::Run::Camera
