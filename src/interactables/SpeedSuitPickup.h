#pragma once
// The SpeedSuitPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class SpeedSuitPickup : public InteractableObject<SpeedSuitPickup> {
public:
    SpeedSuitPickup() = default;
    SpeedSuitPickup(const SpeedSuitPickup& other) = default;
};

} // namespace Vellgate::Interactables
