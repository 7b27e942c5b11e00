#pragma once
// Coins, the run's main currency. Least form: the economy issue adds its presentation and data.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class CoinParameters final : public CurrencyParametersOf<CoinParameters> {};

} // namespace Vellgate::Economy
