#pragma once
// The ShieldPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class ShieldPickup : public InteractableObject<ShieldPickup> {
public:
    ShieldPickup() = default;
    ShieldPickup(const ShieldPickup& other) = default;
};

} // namespace Vellgate::Interactables
