#pragma once
// The runner as the drone ride drives it: collisions off and on, the move
// onto the nearest path of some kinds (the track's path-type bits, as the
// level names them), the heights the ride starts from, where its pickup
// line goes and the obstacle contacts during the ride. The run's runner implements it.

#include "engine/base/Event.h"

#include <cstdint>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class IDroneRideRunner {
public:
    // The path-type bits the ride asks for: the drone lane and every other.
    static constexpr std::int32_t DronePaths = 16;
    static constexpr std::int32_t AllButDronePaths = ~DronePaths;

    virtual ~IDroneRideRunner() = default;
    virtual void DisableCollisions() = 0;
    virtual void EnableCollisions() = 0;
    virtual void TryEnableCollisions() = 0;
    virtual void GoToNearestPath(std::int32_t pathTypes, float maxPathChangeDistance) = 0;
    // The height of the path the runner is on (the chunk's).
    virtual float rideBaseHeight() const = 0;
    // The runner's own height now.
    virtual float rideStartHeight() const = 0;
    // The runner's world z now.
    virtual float rideForwardPosition() const = 0;
    // Where the ride's pickup line is placed: it follows the track when the
    // world moves back to its origin. Null without a track.
    virtual Engine::Transform* droneRidePickupAnchor() = 0;
    // The runner as the line's obstacles see it.
    virtual Run::Character::ICharacter* rideCharacter() = 0;
    virtual Engine::EventView<Engine::Collider&> droneRideObstacleHit() = 0;
};

} // namespace Vellgate::Interactables
