#pragma once
// Keys, which pay for revives. Least form: the economy issue adds its presentation and data.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class KeyParameters final : public CurrencyParametersOf<KeyParameters> {};

} // namespace Vellgate::Economy
