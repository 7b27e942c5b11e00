#pragma once
// The HackBallPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class HackBallPickup : public InteractableObject<HackBallPickup> {
public:
    HackBallPickup() = default;
    HackBallPickup(const HackBallPickup& other) = default;
};

} // namespace Vellgate::Interactables
