#pragma once
// The hack-ball pickup's reaction: in the hack-ball mode it hands the
// touched pickup and the runner to the mode (HackBallGameMode's
// PickupHackBall, which takes the ball and hides the pickup); in any other
// mode it only hides the pickup. Its update does nothing.

#include "interactables/HackBallPickup.h"
#include "interactables/IHackBallMode.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPickupRunContext.h"

#include <functional>

namespace Vellgate::Interactables {

class HackBallPickupReaction : public IInteractableObjectReaction<HackBallPickup> {
public:
    explicit HackBallPickupReaction(std::function<IPickupRunContext*()> runContext)
        : _runContext(std::move(runContext)) {}

    void OnPlayerCollisionEnter(HackBallPickup& pickup, Engine::Transform* player) override {
        IPickupRunContext* context = _runContext ? _runContext() : nullptr;
        if (IHackBallMode* mode = context ? context->hackBallMode() : nullptr) mode->PickupHackBall(pickup, player);
        else pickup.setActive(false);
    }
    void Update(float) override {}

private:
    std::function<IPickupRunContext*()> _runContext;
};

} // namespace Vellgate::Interactables
