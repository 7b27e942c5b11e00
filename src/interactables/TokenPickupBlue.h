#pragma once
// The blue token; no members of its own.

#include "interactables/TokenPickup.h"

namespace Vellgate::Interactables {

class TokenPickupBlue : public TokenPickup<TokenPickupBlue> {
public:
    TokenPickupBlue() = default;
    TokenPickupBlue(const TokenPickupBlue& other) = default;
};

} // namespace Vellgate::Interactables
