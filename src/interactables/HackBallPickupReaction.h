#pragma once
// The hack-ball pickup's reaction: hides the pickup; in the hack-ball mode
// the run raises the mode's hackBallPickedUp. Its update does nothing.

#include "interactables/HackBallPickup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPickupRunContext.h"

#include <functional>

namespace Vellgate::Interactables {

class HackBallPickupReaction : public IInteractableObjectReaction<HackBallPickup> {
public:
    explicit HackBallPickupReaction(std::function<IPickupRunContext*()> runContext)
        : _runContext(std::move(runContext)) {}

    void OnPlayerCollisionEnter(HackBallPickup& pickup, Engine::Transform*) override {
        pickup.setActive(false);
        if (IPickupRunContext* context = _runContext ? _runContext() : nullptr) context->PickedUpHackBall();
    }
    void Update(float) override {}

private:
    std::function<IPickupRunContext*()> _runContext;
};

} // namespace Vellgate::Interactables
