#pragma once
// The DoubleJumpPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class DoubleJumpPickup : public InteractableObject<DoubleJumpPickup> {
public:
    DoubleJumpPickup() = default;
    DoubleJumpPickup(const DoubleJumpPickup& other) = default;
};

} // namespace Vellgate::Interactables
