#pragma once
// Hammers, which demolish obstacles. Least form: the economy issue adds its presentation and data.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class HammerParameters final : public CurrencyParametersOf<HammerParameters> {};

} // namespace Vellgate::Economy
