#pragma once
// The drone-ride pickup: a drone hovering over an arrow beam. Touched, it
// flies to the runner's drone (Transition) over _transitionDuration
// seconds of frame time, or until it is within 0.1 units, then hides its
// drone model and calls back. Enabled again (spawned), it is reset: no
// flight, collider on, models shown, drone model at _baseLocalPosition.

#include "engine/base/Math.h"
#include "interactables/DroneType.h"
#include "interactables/InteractableObject.h"

#include <functional>

namespace Engine {
class Collider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class DroneRidePickup : public InteractableObject<DroneRidePickup> {
public:
    DroneRidePickup() = default;
    DroneRidePickup(const DroneRidePickup& other) = default;

    Engine::Transform* modelContainer() const override { return _model ? _model : transform(); }
    DroneType droneType() const { return _droneType; }
    bool inTransition() const { return _transitionTarget != nullptr; }
    // The first step runs at once, so a drone already at the target lands
    // in the frame of the contact.
    void Transition(Engine::Transform* target, std::function<void()> onTransitionFinished);

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Transform* _model = nullptr;
    Engine::Transform* _droneModel = nullptr;
    Engine::Transform* _arrowBeamModel = nullptr;
    Engine::Vector3 _baseLocalPosition{0.0f, 0.5f, 0.0f};
    float _transitionDuration = 0.1f;
    DroneType _droneType = DroneType::Standard;
    Engine::Collider* _collider = nullptr;

    static void Reflect(Engine::TypeBuilder<DroneRidePickup>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StopTransition();
    bool StepTransition();
    void FinishTransition();

    Engine::Transform* _transitionTarget = nullptr;
    std::function<void()> _onTransitionFinished;
    Engine::Vector3 _startPosition{};
    Engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _timer = 0.0f;
};

} // namespace Vellgate::Interactables
