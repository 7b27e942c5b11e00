#pragma once
// The DroneRide powerup: lifts the runner onto a drone. A climb of
// TimeForUpTransition seconds to droneRideRelativeHeight above the current
// chunk (collisions off, the game speed easing to droneRideGameSpeed), a
// flight on the nearest drone path (collisions on) for the duration, then a
// descent of TimeForDownTransition seconds back to the nearest other path,
// after which the ride ends. Each obstacle hit in flight costs one of its
// hitsAllowed (one plus the DroneRideExtraLifeBonusEffect) and is
// demolished; once they are used up the flight ends at once and the descent
// follows the crash curve. The getaway variant (getawayDroneTrigger set
// before the start) flies at GetawayGameSpeed and never unlocks the
// upgrade. The runner's death ends the ride.
//
// Restarts: during the climb nothing; in flight the hit count and the
// flight time start afresh, with a new pickup line; during the descent a
// full new start.
//
// The pickup line: at each start (not the getaway's), one of the data's
// line templates is copied once under the runner's line anchor and reused
// by later rides; it is laid 2 s of the climb's mean speed ahead, at the
// flight height, over duration x droneRideGameSpeed units, and stepped with
// the ride. The ride's end pops it out; the run's end removes it at once.
// No templates: the ride flies without pickups.
//
// deltaHeight is the height change since it was last read; reading it
// resets it. The infinite period is not asked.
//
// Events: upTransitionStarted() on the first update; flightStarted() at the
// end of the climb; downTransitionStarted() and then onDroneRideEnded(
// survived, whole seconds in flight, distance flown) when the flight ends;
// collision() after each obstacle hit.
//
// Camera shakes: a hit that leaves hits to spare shakes the run camera with
// the record's collision shake, the hit that uses the last one with its
// crash shake; later hits of the same ride shake nothing more.

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/base/Event.h"
#include "engine/scene/Handle.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/DurationPowerupOf.h"

#include <functional>

namespace Engine {
class AnimationCurve;
class Collider;
} // namespace Engine

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Interactables {

class IDroneRideRunner;
struct ObstacleCameraShake;

class DroneRidePowerup : public DurationPowerupOf<DroneRidePowerup>,
                         public Core::Values::IDataObjectProvider<const Core::Camera::CameraTransformData*> {
public:
    static constexpr const char* className = "DroneRidePowerup";
    static constexpr float TimeForUpTransition = 2.0f;
    static constexpr float TimeForDownTransition = 2.0f;
    static constexpr float RideHeight = 12.0f;
    static constexpr float RideGameSpeed = 35.0f;
    static constexpr float GetawayGameSpeed = 15.0f;

    using DurationPowerupOf<DroneRidePowerup>::DurationPowerupOf;

    float droneRideGameSpeed = RideGameSpeed;
    float droneRideRelativeHeight = RideHeight;
    bool getawayDroneTrigger = false;

    // Plays a shake on the run camera; none set, the ride shakes nothing.
    using CameraShaker = std::function<void(const ObstacleCameraShake&)>;

    void setRider(IDroneRideRunner* rider);
    void setCameraShaker(CameraShaker shaker) { _shakeCamera = std::move(shaker); }
    bool inTransition() const { return _goingUp || _goingDown; }
    bool rising() const { return _goingUp; }
    bool descending() const { return _goingDown; }
    float deltaHeight();
    float droneRideAbsoluteHeight() const { return droneRideRelativeHeight + _baseChunkHeight; }
    int hitsAllowed() const { return _hitsAllowed; }
    int hitCount() const { return _hitCount; }
    int obstacleHits() const { return _hitCount; }
    bool TryForceEndDownTransition();
    // The data's camera placement: the override of PowerupCameraData's
    // selector from the start of a ride (not the getaway's) to its end.
    const Core::Values::IEventVariable<const Core::Camera::CameraTransformData*>& dataObject() const override {
        return _cameraData;
    }
    // The ride's line, once one was made; it may outlive the run's track.
    DroneRidePickupLine* currentSpawnedLine() const { return _currentSpawnedLine.get(); }
    void OnDeath();
    void OnObstacleHit(Engine::Collider& collider);
    void OnUpdate(float deltaTime) override;

    Engine::EventView<> upTransitionStarted() { return _upTransitionStarted.view(); }
    Engine::EventView<> flightStarted() { return _flightStarted.view(); }
    Engine::EventView<> downTransitionStarted() { return _downTransitionStarted.view(); }
    Engine::EventView<> collision() { return _collision.view(); }
    Engine::EventView<bool, int, int> onDroneRideEnded() { return _onDroneRideEnded.view(); }

protected:
    void OnStarted() override;
    void OnRestarted() override;
    void OnEnded() override;
    void OnRunEnded() override;

private:
    float Curve(const Engine::AnimationCurve* curve, float fraction, bool up) const;
    void EndFlight();
    void SpawnLine();

    IDroneRideRunner* _rider = nullptr;
    CameraShaker _shakeCamera;
    Engine::Handle<DroneRidePickupLine> _currentSpawnedLine;
    Core::Values::EventVariable<const Core::Camera::CameraTransformData*> _cameraData;
    Engine::Subscription _hits;
    int _hitsAllowed = 1;
    int _hitCount = 0;
    float _deltaHeight = 0.0f;
    float _currentHeight = 0.0f;
    float _baseChunkHeight = 0.0f;
    float _transitionTimer = 0.0f;
    float _characterStartHeight = 0.0f;
    bool _goingUp = false;
    bool _goingDown = false;
    bool _justStarted = false;
    bool _getaway = false;
    int _distanceAtStart = -1;
    float _timeSpentInFlight = -1.0f;
    Engine::Event<> _upTransitionStarted;
    Engine::Event<> _flightStarted;
    Engine::Event<> _downTransitionStarted;
    Engine::Event<> _collision;
    Engine::Event<bool, int, int> _onDroneRideEnded;
};

} // namespace Vellgate::Interactables
