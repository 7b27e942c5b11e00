#pragma once
// The speed-boost pickup's reaction: hides the pickup; in a game mode that
// offers speed boosts the run activates one and counts the pickup (other
// modes do nothing more). Its update does nothing.

#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPickupRunContext.h"
#include "interactables/SpeedBoostPickup.h"

#include <functional>

namespace Vellgate::Interactables {

class SpeedBoostPickupReaction : public IInteractableObjectReaction<SpeedBoostPickup> {
public:
    explicit SpeedBoostPickupReaction(std::function<IPickupRunContext*()> runContext)
        : _runContext(std::move(runContext)) {}

    void OnPlayerCollisionEnter(SpeedBoostPickup& pickup, Engine::Transform*) override {
        pickup.setActive(false);
        if (IPickupRunContext* context = _runContext ? _runContext() : nullptr) context->PickedUpSpeedBoost();
    }
    void Update(float) override {}

private:
    std::function<IPickupRunContext*()> _runContext;
};

} // namespace Vellgate::Interactables
