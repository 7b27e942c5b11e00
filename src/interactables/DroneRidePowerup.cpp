#include "interactables/DroneRidePowerup.h"

#include "engine/base/MathUtil.h"
#include "interactables/DroneRidePowerupData.h"
#include "interactables/IDroneRideRunner.h"

#include <algorithm>

namespace Vellgate::Interactables {

void DroneRidePowerup::setRider(IDroneRideRunner* rider) {
    _rider = rider;
    _hits = rider ? rider->droneRideObstacleHit().Subscribe([this](Engine::Collider&) {
        if (state() == State::Active) ++_obstacleHits;
    })
                  : Engine::Subscription();
}

float DroneRidePowerup::deltaHeight() {
    const float delta = _unreadDelta;
    _unreadDelta = 0.0f;
    return delta;
}

void DroneRidePowerup::SetHeight(float height) {
    _unreadDelta += height - _height;
    _height = height;
}

float DroneRidePowerup::CurveAt(bool up, float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const auto* data = dynamic_cast<const DroneRidePowerupData*>(powerupData());
    const Engine::AnimationCurve* curve = data ? (up ? &data->droneRideTransitionUp : &data->droneRideTransitionDown) : nullptr;
    if (curve && curve->length() > 0) return curve->Evaluate(fraction);
    return up ? fraction : 1.0f - fraction;
}

bool DroneRidePowerup::TryForceEndDownTransition() {
    if (_phase != Phase::Descending) return false;
    _forceEndDescent = true;
    return true;
}

void DroneRidePowerup::OnStarted() {
    DurationPowerupOf<DroneRidePowerup>::OnStarted();
    _phase = Phase::Rising;
    _phaseTime = 0.0f;
    _rideTime = 0.0f;
    _height = 0.0f;
    _unreadDelta = 0.0f;
    _obstacleHits = 0;
    _forceEndDescent = false;
    _completed = false;
    _baseHeight = _rider ? _rider->rideBaseHeight() : 0.0f;
    if (_rider) _rider->DisableCollisions();
}

void DroneRidePowerup::OnUpdate(float deltaTime) {
    _rideTime += deltaTime;
    _phaseTime += deltaTime;
    switch (_phase) {
    case Phase::Rising:
        SetHeight(CurveAt(true, _phaseTime / RiseSeconds) * RideHeight);
        if (_phaseTime >= RiseSeconds) {
            SetHeight(RideHeight);
            _phase = Phase::Riding;
            _phaseTime = 0.0f;
            if (_rider) {
                _rider->GoToNearestPath(IDroneRideRunner::DronePaths, RideHeight);
                _rider->EnableCollisions();
            }
        }
        break;
    case Phase::Riding:
        break;
    case Phase::Descending:
        SetHeight(CurveAt(false, _phaseTime / DescentSeconds) * RideHeight);
        if (_phaseTime >= DescentSeconds || _forceEndDescent) {
            SetHeight(0.0f);
            _phase = Phase::None;
            _completed = true;
            if (_rider) {
                _rider->TryEnableCollisions();
                _rider->GoToNearestPath(IDroneRideRunner::AllButDronePaths, RideHeight);
            }
            End();
            return;
        }
        break;
    case Phase::None:
        break;
    }
    // The descent is part of the ride's time: it begins that long before
    // the end, and the ride ends with it rather than with the clock.
    setTimeLeft(std::max(timeLeft() - deltaTime, 0.0f));
    if (_phase == Phase::Riding && timeLeft() <= DescentSeconds) {
        _phase = Phase::Descending;
        _phaseTime = 0.0f;
        if (_rider) _rider->DisableCollisions();
    }
}

void DroneRidePowerup::OnEnded() {
    DurationPowerupOf<DroneRidePowerup>::OnEnded();
    _phase = Phase::None;
    _onDroneRideEnded.Publish(_completed, _rideTime, _rideTime * droneRideGameSpeed);
}

} // namespace Vellgate::Interactables
