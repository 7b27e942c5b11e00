/*
 * Flies the pickup's drone model to a target and calls back on landing. Transition stores the
 * start pose and the callback, StepTransition blends from that pose towards the target, and
 * FinishTransition hides the drone before it calls back. A non-null _transitionTarget marks a
 * flight under way, which is what Update tests. OnEnable drops such a flight without a callback.
 */
#include "interactables/DroneRidePickup.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vellgate::Interactables {

namespace {
constexpr float CloseEnough = 0.1f;

void Show(Engine::Transform* model, bool visible) {
    if (model) model->sceneObject()->SetActive(visible);
}
} // namespace

void DroneRidePickup::OnEnable() {
    InteractableObject<DroneRidePickup>::OnEnable();
    // The flight is dropped before the model is put back, or the next Update would carry it off
    // again.
    StopTransition();
    if (_collider) _collider->setEnabled(true);
    Show(_droneModel, true);
    Show(_arrowBeamModel, true);
    if (_droneModel) {
        _droneModel->setLocalPosition(_baseLocalPosition);
        // The identity rotation, with w given first.
        _droneModel->setLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void DroneRidePickup::Transition(Engine::Transform* target, std::function<void()> onTransitionFinished) {
    if (_collider) _collider->setEnabled(false);
    Show(_arrowBeamModel, false);
    // A flight already under way is replaced, and its callback is never called.
    StopTransition();
    _onTransitionFinished = std::move(onTransitionFinished);
    _transitionTarget = target;
    _timer = 0.0f;
    if (_droneModel) {
        _startPosition = _droneModel->position();
        _startRotation = _droneModel->rotation();
    }
    // The first step runs in the frame of the contact; without a target or
    // a drone model there is nowhere to fly, so the flight ends at once.
    if (!_transitionTarget || !_droneModel || !StepTransition()) FinishTransition();
}

// Not the base's Update: that one takes the pickup off the frame's list,
// and a flight would then never land.
void DroneRidePickup::Update() {
    if (_transitionTarget && !StepTransition()) FinishTransition();
}

void DroneRidePickup::FinishTransition() {
    // Cleared before the callback runs, so the callback sees inTransition as false and may start a
    // new flight.
    _transitionTarget = nullptr;
    Show(_droneModel, false);
    // The callback is moved to a local and the member emptied before the call, because a
    // moved-from std::function has an unspecified state and the callback may itself set a new one
    // through Transition.
    if (auto finished = std::move(_onTransitionFinished)) {
        _onTransitionFinished = nullptr;
        finished();
    }
}

bool DroneRidePickup::StepTransition() {
    _timer += Engine::Time::deltaTime();
    const Engine::Vector3 target = _transitionTarget->position();
    // The time test also guards the division below: with a duration of 0 it returns before
    // dividing. The distance is that of the pose left by the previous step.
    if (_timer >= _transitionDuration || glm::distance(_droneModel->position(), target) <= CloseEnough) return false;
    const float t = std::clamp(_timer / _transitionDuration, 0.0f, 1.0f);
    // The blend runs from the fixed start to the target's present position, so a moving target is
    // still met. With a duration of 0.1 and 0.025 seconds gone, t is 0.25.
    _droneModel->setPosition(glm::mix(_startPosition, target, t));
    _droneModel->setRotation(glm::slerp(_startRotation, _transitionTarget->rotation(), t));
    return true;
}

void DroneRidePickup::StopTransition() {
    _transitionTarget = nullptr;
    _onTransitionFinished = nullptr;
}

void DroneRidePickup::OnCloned(const Engine::CloneMap& map) {
    InteractableObject<DroneRidePickup>::OnCloned(map);
    _model = map.Map(_model);
    _droneModel = map.Map(_droneModel);
    _arrowBeamModel = map.Map(_arrowBeamModel);
    _collider = map.Map(_collider);
}

void DroneRidePickup::Reflect(Engine::TypeBuilder<DroneRidePickup>& t) {
    t.Name("DroneRidePickup")
        .Base<Engine::Behaviour>()
        .Field("_model", &DroneRidePickup::_model)
        .Field("_droneModel", &DroneRidePickup::_droneModel)
        .Field("_arrowBeamModel", &DroneRidePickup::_arrowBeamModel)
        .Field("_baseLocalPosition", &DroneRidePickup::_baseLocalPosition)
        .Field("_transitionDuration", &DroneRidePickup::_transitionDuration)
        .Field("_droneType", &DroneRidePickup::_droneType)
        .Field("_collider", &DroneRidePickup::_collider);
}

} // namespace Vellgate::Interactables
