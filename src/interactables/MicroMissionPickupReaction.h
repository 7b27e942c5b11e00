#pragma once
// The micro-mission pickup's reaction: hides the pickup and starts the
// current run's next micro mission.

#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPowerupPickupContext.h"
#include "interactables/MicroMissionPickup.h"

#include <functional>

namespace Vellgate::Interactables {

class MicroMissionPickupReaction : public IInteractableObjectReaction<MicroMissionPickup> {
public:
    explicit MicroMissionPickupReaction(std::function<IPowerupPickupContext*()> context)
        : _context(std::move(context)) {}

    void OnPlayerCollisionEnter(MicroMissionPickup& pickup, Engine::Transform*) override {
        pickup.setActive(false);
        if (IPowerupPickupContext* context = _context ? _context() : nullptr) context->StartMicroMission();
    }
    void Update(float) override {}

private:
    std::function<IPowerupPickupContext*()> _context;
};

} // namespace Vellgate::Interactables
