#pragma once
// The TokenPickupPurple pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupPurple : public InteractableObject<TokenPickupPurple> {
public:
    TokenPickupPurple() = default;
    TokenPickupPurple(const TokenPickupPurple& other) = default;
};

} // namespace Vellgate::Interactables
