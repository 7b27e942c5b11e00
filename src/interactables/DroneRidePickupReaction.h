#pragma once
// The drone-ride pickup's reaction: the touching runner prepares a ride of
// the pickup's drone type, the pickup flies to the runner's drone, and the
// drone ride starts with origin Pickup when it arrives. The pickup itself
// stays visible; its drone model hides at the end of the flight.

#include "interactables/DroneRidePickup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPowerupPickupContext.h"

#include <functional>
#include <memory>

namespace Vellgate::Interactables {

class DroneRidePickupReaction : public IInteractableObjectReaction<DroneRidePickup> {
public:
    DroneRidePickupReaction(std::shared_ptr<DroneRidePowerup> powerup, std::function<IPowerupPickupContext*()> context)
        : _powerup(std::move(powerup)), _context(std::move(context)) {}

    void OnPlayerCollisionEnter(DroneRidePickup& pickup, Engine::Transform* player) override {
        IPowerupPickupContext* context = _context ? _context() : nullptr;
        Engine::Transform* target = context ? context->PrepareDroneRide(player, pickup.droneType()) : nullptr;
        const std::weak_ptr<DroneRidePowerup> powerup = _powerup;
        pickup.Transition(target, [powerup] {
            if (auto ride = powerup.lock()) ride->Start(PowerupOrigin::Pickup);
        });
    }
    void Update(float) override {}

private:
    std::shared_ptr<DroneRidePowerup> _powerup;
    std::function<IPowerupPickupContext*()> _context;
};

} // namespace Vellgate::Interactables
