#pragma once
// A currency reward that appears in the run (a milestone's coins): paid into
// the run's counters as it is collected, raised by the coin multiplier and
// the coin-bag bonus.

#include "economy/InRunLootParameters.h"

namespace Vellgate::Economy {

class CurrencyParameters;

class InRunCurrencyLootParameters final : public InRunLootParameters {
public:
    CurrencyParameters* _currencyType = nullptr;
    CurrencyParameters* currencyType() const { return _currencyType; }
};

} // namespace Vellgate::Economy
