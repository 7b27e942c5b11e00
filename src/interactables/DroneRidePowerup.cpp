/*
 * Runs a ride as a state machine on two flags, _goingUp and _goingDown; with both clear the ride
 * is in level flight. OnStarted resets the state and begins the climb, then OnUpdate carries it
 * through flight and descent to End. Each update works out an absolute height and adds the change
 * to _deltaHeight, which its reader drains. Obstacle hits only raise a counter; a later update in
 * flight compares it with the allowance and ends the flight.
 */
#include "interactables/DroneRidePowerup.h"

#include "core/util/HRandom.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DroneRidePowerupData.h"
#include "interactables/IDroneRideRunner.h"
#include "interactables/IPowerupRun.h"
#include "interactables/Obstacle.h"
#include "interactables/PowerupCameraData.h"

#include <algorithm>

namespace Vellgate::Interactables {

// The handler captures this, so the subscription is held in a member. Setting another rider
// replaces it, and a null rider leaves an empty one.
void DroneRidePowerup::setRider(IDroneRideRunner* rider) {
    _rider = rider;
    _hits = rider ? rider->droneRideObstacleHit().Subscribe([this](Engine::Collider& hit) { OnObstacleHit(hit); })
                  : Engine::Subscription();
}

float DroneRidePowerup::deltaHeight() {
    const float delta = _deltaHeight;
    _deltaHeight = 0.0f;
    return delta;
}

// Designer curves over 0..1; without one the climb is linear and the
// descent its mirror.
float DroneRidePowerup::Curve(const Engine::AnimationCurve* curve, float fraction, bool up) const {
    // Transition timers can overshoot on their last frame, so a fraction such as 1.01 is held at 1
    // before it reaches a curve.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (curve && curve->length() > 0) return curve->Evaluate(fraction);
    return up ? fraction : 1.0f - fraction;
}

// Finishes nothing by itself: it moves the timer to the end, and the next OnUpdate completes the
// descent. Returns false outside a descent.
bool DroneRidePowerup::TryForceEndDownTransition() {
    if (!_goingDown) return false;
    _transitionTimer = TimeForDownTransition;
    return true;
}

// Goes straight to End, with no descent and no onDroneRideEnded event.
void DroneRidePowerup::OnDeath() {
    if (state() != State::Inactive) End();
}

void DroneRidePowerup::OnObstacleHit(Engine::Collider& collider) {
    if (state() != State::Active) return;
    // Counted before the obstacle is examined, so a collider without an obstacle, or one already
    // demolished, still costs a hit.
    ++_hitCount;
    Engine::SceneObject* owner = collider.sceneObject();
    if (auto* obstacle = owner ? owner->GetComponentInParent<Obstacle>(true) : nullptr)
        if (!obstacle->isDemolished()) obstacle->DoDemolish(false);
    const auto* data = dynamic_cast<const DroneRidePowerupData*>(powerupData());
    if (data && _shakeCamera) {
        // With two hits allowed, the first gives 1 < 2 and the collision shake, the second 2 == 2
        // and the crash shake, and a third matches neither test.
        if (_hitCount < _hitsAllowed) _shakeCamera(data->droneRideCollisionCameraShakeParameters);
        else if (_hitCount == _hitsAllowed) _shakeCamera(data->droneRideCrashCameraShakeParameters);
    }
    _collision.Publish();
}

void DroneRidePowerup::OnStarted() {
    _transitionTimer = 0.0f;
    _deltaHeight = 0.0f;
    _hitCount = 0;
    const Crew::IBonusEffectService* bonus = bonusEffectService();
    // Without a bonus service the sum is 0, which leaves one allowed hit.
    _hitsAllowed = (bonus ? bonus->GetAccumulativeEffect<Crew::DroneRideExtraLifeBonusEffect, int>() : 0) + 1;
    _goingUp = true;
    _goingDown = false;
    _justStarted = true;
    _characterStartHeight = _rider ? _rider->rideStartHeight() : 0.0f;
    _currentHeight = _characterStartHeight;
    _baseChunkHeight = _rider ? _rider->rideBaseHeight() : 0.0f;
    if (_rider) _rider->DisableCollisions();
    IPowerupRun* run = powerupRun();
    // The trigger is used up by this start, while _getaway remembers the variant for the whole
    // ride, so that a restart in flight knows to lay no line.
    _getaway = getawayDroneTrigger;
    if (_getaway) {
        getawayDroneTrigger = false;
        if (run) run->OverrideGameSpeed(GetawayGameSpeed, TimeForUpTransition);
        DurationPowerupOf<DroneRidePowerup>::OnStarted();
        return;
    }
    if (run) run->OverrideGameSpeed(droneRideGameSpeed, TimeForUpTransition);
    // The camera value is set before this object becomes the selector's provider, so the selector
    // does not meet an older placement first.
    if (const auto* record = dynamic_cast<const DroneRidePowerupData*>(powerupData()))
        _cameraData.setValue(record->droneRideCameraTransformData);
    if (auto selector = PowerupCameraData::selector()) selector->SetOverrideDataProvider(this);
    DurationPowerupOf<DroneRidePowerup>::OnStarted();
    SpawnLine();
    const auto* data = dynamic_cast<const DroneRidePowerupData*>(powerupData());
    UnlockDurationUpgradeOnFirstUse({data ? std::string_view(data->droneRideDurationAnalyticsName) : ""});
}

// The descent is tested first because it needs the full reset. A restart in flight keeps
// _hitsAllowed, _timeSpentInFlight and _distanceAtStart, so the figures reported at the end still
// count from the end of the climb.
void DroneRidePowerup::OnRestarted() {
    if (_goingDown) {
        OnStarted();
        return;
    }
    if (_goingUp) return;
    _hitCount = 0;
    DurationPowerupOf<DroneRidePowerup>::OnStarted();
    if (!_getaway) SpawnLine();
}

void DroneRidePowerup::SpawnLine() {
    if (!_rider) return;
    Engine::Transform* anchor = _rider->droneRidePickupAnchor();
    _baseChunkHeight = _rider->rideBaseHeight();
    IPowerupRun* run = powerupRun();
    const float speed = run ? run->gameSpeed() : 0.0f;
    const float z = _rider->rideForwardPosition();
    const auto* data = dynamic_cast<const DroneRidePowerupData*>(powerupData());
    if (!data || data->droneRidePickupLines.empty()) return;
    Engine::SceneObject* pick = data->droneRidePickupLines[static_cast<std::size_t>(
        Core::Util::HRandom::Range(0, static_cast<int>(data->droneRidePickupLines.size())))];
    // Laid where the climb, at its mean speed, ends.
    const float meanClimbSpeed = speed + (droneRideGameSpeed - speed) * 0.5f;
    // At a game speed of 15 and a ride speed of 35 the mean is 25, so the line starts 50 units
    // ahead after the two-second climb.
    const Engine::Vector3 at(0.0f, droneRideRelativeHeight + _baseChunkHeight,
                             z + meanClimbSpeed * TimeForUpTransition);
    if (DroneRidePickupLine* line = _currentSpawnedLine.get()) {
        // The previous ride's chunks go before the line is moved and filled again.
        line->Despawn();
        line->transform()->setPosition(at);
        line->transform()->SetParent(anchor, true);
    } else {
        if (!pick) return;
        Engine::SceneObject* copy = Engine::SceneManager::active()->Instantiate(*pick, anchor);
        copy->transform()->setPosition(at);
        copy->transform()->setRotation(Engine::QuaternionIdentity);
        _currentSpawnedLine = copy->GetComponent<DroneRidePickupLine>();
        // A template without the line component is of no use here, so its copy is destroyed rather
        // than left under the anchor.
        if (!_currentSpawnedLine) {
            Engine::SceneObject::Destroy(copy);
            return;
        }
    }
    // The length is what the ride covers at full speed: 10 seconds at 35 gives 350 units.
    _currentSpawnedLine->SpawnPickups(duration() * droneRideGameSpeed, _rider->rideCharacter(), run,
                                      run && run->highQualityGraphics());
}

void DroneRidePowerup::EndFlight() {
    // Zero time left is what lets the last line of OnUpdate call End once the descent has cleared
    // its flag; until then _goingDown holds it back.
    setTimeLeft(0.0f);
    if (IPowerupRun* run = powerupRun()) run->EndGameSpeedOverride(TimeForDownTransition);
    _downTransitionStarted.Publish();
    const int distance = powerupRun() ? powerupRun()->totalDistance() - _distanceAtStart : 0;
    // The ride counts as survived while hits remain. The cast drops the fraction, so 9.8 seconds
    // are reported as 9.
    _onDroneRideEnded.Publish(_hitCount < _hitsAllowed, static_cast<int>(_timeSpentInFlight), distance);
    _goingDown = true;
    _transitionTimer = 0.0f;
    if (_rider) _rider->DisableCollisions();
}

void DroneRidePowerup::OnUpdate(float deltaTime) {
    if (DroneRidePickupLine* line = _currentSpawnedLine.get(); line && line->spawned()) line->DoUpdate(deltaTime);
    if (_justStarted) {
        _justStarted = false;
        _upTransitionStarted.Publish();
    }
    const auto* data = dynamic_cast<const DroneRidePowerupData*>(powerupData());
    const float rel = droneRideRelativeHeight;
    float height = rel + _baseChunkHeight;
    if (_goingUp) {
        _transitionTimer += deltaTime;
        const float start = _characterStartHeight;
        // The 0.5 turns the two-second climb into a fraction from 0 to 1, so it has to change
        // together with TimeForUpTransition.
        const float up = Curve(data ? &data->droneRideTransitionUp : nullptr, _transitionTimer * 0.5f, true);
        // Only the height still missing is climbed. From 3 above the base with a relative height
        // of 12, the factor is 0.75 and the climb adds 9, ending at 12. A start below the base
        // counts as no head start.
        height = start + (1.0f - std::max(start - _baseChunkHeight, 0.0f) / rel) * up * rel;
        if (_transitionTimer >= TimeForUpTransition) {
            _flightStarted.Publish();
            if (_rider) {
                _rider->GoToNearestPath(IDroneRideRunner::DronePaths, rel);
                _rider->EnableCollisions();
            }
            _timeSpentInFlight = 0.0f;
            // Distance and flight seconds are measured from here, so the climb is not part of
            // either.
            _distanceAtStart = powerupRun() ? powerupRun()->totalDistance() : 0;
            _goingUp = false;
            _transitionTimer = 0.0f;
        }
    } else if (_goingDown) {
        _transitionTimer += deltaTime;
        if (_transitionTimer >= TimeForDownTransition) {
            if (_rider) {
                _rider->TryEnableCollisions();
                _rider->GoToNearestPath(IDroneRideRunner::AllButDronePaths, rel);
            }
            _transitionTimer = 0.0f;
            _goingDown = false;
        } else {
            const Engine::AnimationCurve* down = nullptr;
            if (data)
                down = _hitCount < _hitsAllowed ? &data->droneRideTransitionDown : &data->droneRideCrashTransitionDown;
            // With the linear fallback, half a second into the descent gives fraction 0.25 and
            // curve value 0.75, which is 9 above the base for a relative height of 12.
            height = _baseChunkHeight + Curve(down, _transitionTimer * 0.5f, false) * rel;
            if (_rider) _rider->DisableCollisions();
        }
    } else if (timeLeft() <= deltaTime || _hitCount >= _hitsAllowed) {
        // Ends on the frame that would use the time up: a flight whose time
        // reached exactly 0 would otherwise end without its descent.
        EndFlight();
    } else {
        // This branch is reached only with more than deltaTime left, so the result stays above
        // zero.
        setTimeLeft(timeLeft() - deltaTime);
        _timeSpentInFlight += deltaTime;
    }
    // Added rather than assigned, so several updates between two reads are summed.
    _deltaHeight += height - _currentHeight;
    _currentHeight = height;
    if (timeLeft() <= 0.0f && !_goingUp && !_goingDown) End();
}

void DroneRidePowerup::OnEnded() {
    if (auto selector = PowerupCameraData::selector()) selector->RemoveAsOverrideDataProvider(this);
    if (DroneRidePickupLine* line = _currentSpawnedLine.get(); line && line->spawned()) line->DespawnAnimated();
    // EndFlight has already eased the speed back after a normal flight; this call also covers a
    // ride cut short by death, where EndFlight never ran.
    if (IPowerupRun* run = powerupRun()) run->EndGameSpeedOverride(0.0f);
    _goingUp = false;
    _goingDown = false;
    _justStarted = false;
    DurationPowerupOf<DroneRidePowerup>::OnEnded();
}

// Only the chunks go; the line object stays for reuse. Clearing the trigger keeps an unused
// getaway request from reaching the next run.
void DroneRidePowerup::OnRunEnded() {
    if (DroneRidePickupLine* line = _currentSpawnedLine.get()) line->Despawn();
    getawayDroneTrigger = false;
}

} // namespace Vellgate::Interactables
