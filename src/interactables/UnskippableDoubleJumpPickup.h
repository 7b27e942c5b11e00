#pragma once
// The UnskippableDoubleJumpPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class UnskippableDoubleJumpPickup : public InteractableObject<UnskippableDoubleJumpPickup> {
public:
    UnskippableDoubleJumpPickup() = default;
    UnskippableDoubleJumpPickup(const UnskippableDoubleJumpPickup& other) = default;
};

} // namespace Vellgate::Interactables
