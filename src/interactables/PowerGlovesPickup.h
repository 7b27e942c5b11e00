#pragma once
// The PowerGlovesPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class PowerGlovesPickup : public InteractableObject<PowerGlovesPickup> {
public:
    PowerGlovesPickup() = default;
    PowerGlovesPickup(const PowerGlovesPickup& other) = default;
};

} // namespace Vellgate::Interactables
