#pragma once
// The HammerPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class HammerPickup : public InteractableObject<HammerPickup> {
public:
    HammerPickup() = default;
    HammerPickup(const HammerPickup& other) = default;
};

} // namespace Vellgate::Interactables
