#pragma once
// What the drone, getaway and micro-mission pickups need of the run, seen
// from below it: the runner found on the touching detection's object or
// its parents prepares a drone ride of a kind and answers where its drone
// takes a pickup (null without a runner or drone); the game controller's
// getaway ending; the run's getaway-drone id and spawn counter; the next
// micro mission of the current run. The run answers it.

#include "interactables/DroneType.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class IPowerupPickupContext {
public:
    virtual ~IPowerupPickupContext() = default;
    virtual Engine::Transform* PrepareDroneRide(Engine::Transform* player, DroneType type) = 0;
    virtual void StartGetawayDrone() = 0;
    virtual void SetGetawayDroneId(const std::string& id) = 0;
    virtual void PowerupSpawned(const std::string& powerupName) = 0;
    virtual void StartMicroMission() = 0;
};

} // namespace Vellgate::Interactables
