#pragma once
// The TokenPickupPack pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class TokenPickupPack : public InteractableObject<TokenPickupPack> {
public:
    TokenPickupPack() = default;
    TokenPickupPack(const TokenPickupPack& other) = default;
};

} // namespace Vellgate::Interactables
