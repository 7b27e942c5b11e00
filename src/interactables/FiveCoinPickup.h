#pragma once
// A coin worth 5, spawned in place of a coin by chance.

#include "interactables/CoinPickupBase.h"

namespace Vellgate::Interactables {

class FiveCoinPickup : public CoinPickupBase<FiveCoinPickup> {
public:
    FiveCoinPickup() = default;
    FiveCoinPickup(const FiveCoinPickup& other) = default;
    int baseValue() const override { return 5; }
};

} // namespace Vellgate::Interactables
