#pragma once
// The FiveCoinPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class FiveCoinPickup : public InteractableObject<FiveCoinPickup> {
public:
    FiveCoinPickup() = default;
    FiveCoinPickup(const FiveCoinPickup& other) = default;
};

} // namespace Vellgate::Interactables
