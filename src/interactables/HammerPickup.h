#pragma once
// A hammer (worth 1 of the hammer currency).

#include "interactables/CurrencyPickup.h"

namespace Vellgate::Interactables {

class HammerPickup : public CurrencyPickup<HammerPickup> {
public:
    HammerPickup() = default;
    HammerPickup(const HammerPickup& other) = default;
    Economy::CurrencyParameters* currencyType() const override { return _hammerParameters; }

    Economy::CurrencyParameters* _hammerParameters = nullptr;
};

} // namespace Vellgate::Interactables
