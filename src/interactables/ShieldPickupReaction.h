#pragma once
// The shield pickup's reaction: hides the pickup and starts the handler's
// shield with origin Pickup (no second-powerup chance).

#include "interactables/IInteractableObjectReaction.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPowerup.h"

#include <memory>

namespace Vellgate::Interactables {

class ShieldPickupReaction : public IInteractableObjectReaction<ShieldPickup> {
public:
    explicit ShieldPickupReaction(std::shared_ptr<PowerupHandler> powerupHandler)
        : _powerupHandler(std::move(powerupHandler)) {}

    void OnPlayerCollisionEnter(ShieldPickup& pickup, Engine::Transform*) override {
        pickup.setActive(false);
        if (ShieldPowerup* shield = _powerupHandler ? _powerupHandler->shieldPowerup() : nullptr)
            shield->Start(PowerupOrigin::Pickup);
    }
    void Update(float) override {}

private:
    std::shared_ptr<PowerupHandler> _powerupHandler;
};

} // namespace Vellgate::Interactables
