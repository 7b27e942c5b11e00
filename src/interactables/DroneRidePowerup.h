#pragma once
// The DroneRide powerup: a duration powerup that lifts the runner onto the
// drone lane and brings it down again. It starts with the runner's
// collisions off and a RiseSeconds rise (the up curve of its data times
// RideHeight, linear without one); then the runner goes to the nearest
// drone path at the ride height with collisions on. DescentSeconds before
// its time is up it turns collisions off and comes down (the down curve);
// at the end of the descent, or at the update after TryForceEndDownTransition
// succeeded, the runner is asked to switch collisions back on once free
// and to go to the nearest path of any other kind, and the ride ends
// completed. Ended or paused otherwise, it is not completed.
//
// deltaHeight is the height change since it was last read; reading it
// resets it. Obstacle contacts the runner reports during the ride are
// counted.
//
// Events: onDroneRideEnded(completed, durationInSeconds, length) when the
// ride ends.

#include "engine/base/Event.h"
#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class IDroneRideRunner;

class DroneRidePowerup : public DurationPowerupOf<DroneRidePowerup> {
public:
    static constexpr const char* className = "DroneRidePowerup";
    static constexpr float RiseSeconds = 2.0f;
    static constexpr float DescentSeconds = 2.0f;
    static constexpr float RideHeight = 12.0f;

    using DurationPowerupOf<DroneRidePowerup>::DurationPowerupOf;

    // World units per second during the ride (designer data).
    float droneRideGameSpeed = 0.0f;
    bool getawayDroneTrigger = false;

    void setRider(IDroneRideRunner* rider);
    bool inTransition() const { return _phase == Phase::Rising || _phase == Phase::Descending; }
    bool rising() const { return _phase == Phase::Rising; }
    bool descending() const { return _phase == Phase::Descending; }
    float deltaHeight();
    float droneRideAbsoluteHeight() const { return _height + _baseHeight; }
    int obstacleHits() const { return _obstacleHits; }
    bool TryForceEndDownTransition();
    Engine::EventView<bool, float, float> onDroneRideEnded() { return _onDroneRideEnded.view(); }

protected:
    void OnStarted() override;
    void OnUpdate(float deltaTime) override;
    void OnEnded() override;

private:
    enum class Phase { None, Rising, Riding, Descending };
    void SetHeight(float height);
    float CurveAt(bool up, float fraction) const;

    IDroneRideRunner* _rider = nullptr;
    Engine::Subscription _hits;
    Phase _phase = Phase::None;
    float _phaseTime = 0.0f;
    float _rideTime = 0.0f;
    float _height = 0.0f;
    float _unreadDelta = 0.0f;
    float _baseHeight = 0.0f;
    int _obstacleHits = 0;
    bool _forceEndDescent = false;
    bool _completed = false;
    Engine::Event<bool, float, float> _onDroneRideEnded;
};

} // namespace Vellgate::Interactables
