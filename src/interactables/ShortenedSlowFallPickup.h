#pragma once
// The ShortenedSlowFallPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class ShortenedSlowFallPickup : public InteractableObject<ShortenedSlowFallPickup> {
public:
    ShortenedSlowFallPickup() = default;
    ShortenedSlowFallPickup(const ShortenedSlowFallPickup& other) = default;
};

} // namespace Vellgate::Interactables
