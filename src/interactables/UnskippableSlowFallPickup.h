#pragma once
// The UnskippableSlowFallPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class UnskippableSlowFallPickup : public InteractableObject<UnskippableSlowFallPickup> {
public:
    UnskippableSlowFallPickup() = default;
    UnskippableSlowFallPickup(const UnskippableSlowFallPickup& other) = default;
};

} // namespace Vellgate::Interactables
