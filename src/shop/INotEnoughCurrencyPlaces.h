#pragma once
// Whether a place to earn a currency is open to the player now (the
// not-enough-currency popup lists only those). The features it asks (the
// hideout's rooms, micro missions, the season pass, the drone delivery,
// the players' journey) sit above the shop, so the answer is bound in the
// composition root; without one the popup lists the run alone.

#include "shop/CurrencyLocation.h"

namespace Vellgate::Shop {

class INotEnoughCurrencyPlaces {
public:
    virtual ~INotEnoughCurrencyPlaces() = default;
    virtual bool IsOpen(CurrencyLocation location) const = 0;
};

} // namespace Vellgate::Shop
