#pragma once
// A crew character's token. Least form: the economy issue adds its presentation and data.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class TokenParameters final : public CurrencyParametersOf<TokenParameters> {};

} // namespace Vellgate::Economy
