#pragma once
// The TokenPickupRed pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupRed : public InteractableObject<TokenPickupRed> {
public:
    TokenPickupRed() = default;
    TokenPickupRed(const TokenPickupRed& other) = default;
};

} // namespace Vellgate::Interactables
