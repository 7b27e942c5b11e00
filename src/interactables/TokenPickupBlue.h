#pragma once
// The TokenPickupBlue pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupBlue : public InteractableObject<TokenPickupBlue> {
public:
    TokenPickupBlue() = default;
    TokenPickupBlue(const TokenPickupBlue& other) = default;
};

} // namespace Vellgate::Interactables
