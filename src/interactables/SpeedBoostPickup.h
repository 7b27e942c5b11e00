#pragma once
// The SpeedBoostPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class SpeedBoostPickup : public InteractableObject<SpeedBoostPickup> {
public:
    SpeedBoostPickup() = default;
    SpeedBoostPickup(const SpeedBoostPickup& other) = default;
};

} // namespace Vellgate::Interactables
