#pragma once
// The UnskippablePowerGlovePickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class UnskippablePowerGlovePickup : public InteractableObject<UnskippablePowerGlovePickup> {
public:
    UnskippablePowerGlovePickup() = default;
    UnskippablePowerGlovePickup(const UnskippablePowerGlovePickup& other) = default;
};

} // namespace Vellgate::Interactables
