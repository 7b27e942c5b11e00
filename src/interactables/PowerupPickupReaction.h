#pragma once
// The reaction of a powerup pickup class TPickup: hides the pickup and
// starts (or restarts) the TPowerup instance with origin Pickup. Least
// form: the second-powerup chance and the shortened durations arrive with
// the powerup pickups feature. A start outside a run is refused by the
// powerup, which logs it; the pickup is hidden all the same.

#include "interactables/IInteractableObjectReaction.h"
#include "interactables/Powerup.h"

#include <memory>

namespace Vellgate::Interactables {

template <class TPowerup, class TPickup>
class PowerupPickupReaction : public IInteractableObjectReaction<TPickup> {
public:
    explicit PowerupPickupReaction(std::shared_ptr<TPowerup> powerup) : _powerup(std::move(powerup)) {}

    void OnPlayerCollisionEnter(TPickup& pickup, Engine::Transform*) override {
        pickup.setActive(false);
        if (_powerup) _powerup->Start(PowerupOrigin::Pickup);
    }
    void Update(float) override {}

private:
    std::shared_ptr<TPowerup> _powerup;
};

} // namespace Vellgate::Interactables
