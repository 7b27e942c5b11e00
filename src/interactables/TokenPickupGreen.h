#pragma once
// The green token; no members of its own.

#include "interactables/TokenPickup.h"

namespace Vellgate::Interactables {

class TokenPickupGreen : public TokenPickup<TokenPickupGreen> {
public:
    TokenPickupGreen() = default;
    TokenPickupGreen(const TokenPickupGreen& other) = default;
};

} // namespace Vellgate::Interactables
