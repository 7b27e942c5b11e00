#pragma once
// The yellow token; no members of its own.

#include "interactables/TokenPickup.h"

namespace Vellgate::Interactables {

class TokenPickupYellow : public TokenPickup<TokenPickupYellow> {
public:
    TokenPickupYellow() = default;
    TokenPickupYellow(const TokenPickupYellow& other) = default;
};

} // namespace Vellgate::Interactables
