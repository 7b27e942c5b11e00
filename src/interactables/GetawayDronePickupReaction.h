#pragma once
// The getaway drone pickup's reaction: the runner prepares a getaway ride,
// the inner drone pickup flies to its drone and the game controller starts
// the run's getaway ending; when the flight arrives the drone ride is told
// it is a getaway (getawayDroneTrigger) and starts with origin Pickup.

#include "interactables/DroneRidePowerup.h"
#include "interactables/GetawayDronePickup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPowerupPickupContext.h"

#include <functional>
#include <memory>

namespace Vellgate::Interactables {

class GetawayDronePickupReaction : public IInteractableObjectReaction<GetawayDronePickup> {
public:
    GetawayDronePickupReaction(std::shared_ptr<DroneRidePowerup> powerup,
                               std::function<IPowerupPickupContext*()> context)
        : _powerup(std::move(powerup)), _context(std::move(context)) {}

    void OnPlayerCollisionEnter(GetawayDronePickup& pickup, Engine::Transform* player) override {
        IPowerupPickupContext* context = _context ? _context() : nullptr;
        Engine::Transform* target = context ? context->PrepareDroneRide(player, DroneType::GetAway) : nullptr;
        const std::weak_ptr<DroneRidePowerup> powerup = _powerup;
        pickup.Transition(target, [powerup] {
            if (auto ride = powerup.lock()) {
                ride->getawayDroneTrigger = true;
                ride->Start(PowerupOrigin::Pickup);
            }
        });
        if (context) context->StartGetawayDrone();
    }
    void Update(float) override {}

private:
    std::shared_ptr<DroneRidePowerup> _powerup;
    std::function<IPowerupPickupContext*()> _context;
};

} // namespace Vellgate::Interactables
