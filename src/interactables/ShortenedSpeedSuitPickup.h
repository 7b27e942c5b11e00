#pragma once
// The ShortenedSpeedSuitPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class ShortenedSpeedSuitPickup : public InteractableObject<ShortenedSpeedSuitPickup> {
public:
    ShortenedSpeedSuitPickup() = default;
    ShortenedSpeedSuitPickup(const ShortenedSpeedSuitPickup& other) = default;
};

} // namespace Vellgate::Interactables
