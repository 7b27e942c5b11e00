#pragma once
// The TokenPickupGreen pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupGreen : public InteractableObject<TokenPickupGreen> {
public:
    TokenPickupGreen() = default;
    TokenPickupGreen(const TokenPickupGreen& other) = default;
};

} // namespace Vellgate::Interactables
