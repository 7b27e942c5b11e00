#pragma once
// The CoinMultiplierPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class CoinMultiplierPickup : public InteractableObject<CoinMultiplierPickup> {
public:
    CoinMultiplierPickup() = default;
    CoinMultiplierPickup(const CoinMultiplierPickup& other) = default;
};

} // namespace Vellgate::Interactables
