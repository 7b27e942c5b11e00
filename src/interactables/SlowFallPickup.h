#pragma once
// The SlowFallPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class SlowFallPickup : public InteractableObject<SlowFallPickup> {
public:
    SlowFallPickup() = default;
    SlowFallPickup(const SlowFallPickup& other) = default;
};

} // namespace Vellgate::Interactables
