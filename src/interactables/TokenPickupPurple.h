#pragma once
// The purple token; no members of its own.

#include "interactables/TokenPickup.h"

namespace Vellgate::Interactables {

class TokenPickupPurple : public TokenPickup<TokenPickupPurple> {
public:
    TokenPickupPurple() = default;
    TokenPickupPurple(const TokenPickupPurple& other) = default;
};

} // namespace Vellgate::Interactables
