#pragma once
// The CoinPickupBag pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class CoinPickupBag : public InteractableObject<CoinPickupBag> {
public:
    CoinPickupBag() = default;
    CoinPickupBag(const CoinPickupBag& other) = default;
};

} // namespace Vellgate::Interactables
