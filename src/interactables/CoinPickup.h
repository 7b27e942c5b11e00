#pragma once
// The CoinPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class CoinPickup : public InteractableObject<CoinPickup> {
public:
    CoinPickup() = default;
    CoinPickup(const CoinPickup& other) = default;
};

} // namespace Vellgate::Interactables
