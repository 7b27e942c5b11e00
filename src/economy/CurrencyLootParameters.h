#pragma once
// A reward paid in a currency. Least form: the currency only.

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class CurrencyParameters;

class CurrencyLootParameters : public LootParameters {
public:
    CurrencyParameters* currencyType = nullptr;
};

} // namespace Vellgate::Economy
