#pragma once
// The red token; no members of its own.

#include "interactables/TokenPickup.h"

namespace Vellgate::Interactables {

class TokenPickupRed : public TokenPickup<TokenPickupRed> {
public:
    TokenPickupRed() = default;
    TokenPickupRed(const TokenPickupRed& other) = default;
};

} // namespace Vellgate::Interactables
