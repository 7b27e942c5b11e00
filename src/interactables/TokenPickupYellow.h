#pragma once
// The TokenPickupYellow pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupYellow : public InteractableObject<TokenPickupYellow> {
public:
    TokenPickupYellow() = default;
    TokenPickupYellow(const TokenPickupYellow& other) = default;
};

} // namespace Vellgate::Interactables
