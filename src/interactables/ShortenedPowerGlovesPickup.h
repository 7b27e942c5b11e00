#pragma once
// The ShortenedPowerGlovesPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class ShortenedPowerGlovesPickup : public InteractableObject<ShortenedPowerGlovesPickup> {
public:
    ShortenedPowerGlovesPickup() = default;
    ShortenedPowerGlovesPickup(const ShortenedPowerGlovesPickup& other) = default;
};

} // namespace Vellgate::Interactables
