#pragma once
// The CoinMagnetPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class CoinMagnetPickup : public InteractableObject<CoinMagnetPickup> {
public:
    CoinMagnetPickup() = default;
    CoinMagnetPickup(const CoinMagnetPickup& other) = default;
};

} // namespace Vellgate::Interactables
