#pragma once
// A bag of coins: picking one up is counted as a bag; its coins are paid as coins. Least form: the economy issue adds its presentation and data.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class CoinBagParameters final : public CurrencyParametersOf<CoinBagParameters> {};

} // namespace Vellgate::Economy
