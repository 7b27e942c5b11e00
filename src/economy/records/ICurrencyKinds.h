#pragma once
// Which CurrencyKind a currency is, for the modules below the economy that
// hold only opaque currency types (the UI's not-enough-currency handling).
// Economy::CurrencyKinds answers from the currency's class; a null type is
// Other.

#include "economy/records/CurrencyKind.h"

namespace Vellgate::Economy {

class CurrencyParameters;

class ICurrencyKinds {
public:
    virtual ~ICurrencyKinds() = default;
    virtual CurrencyKind KindOf(const CurrencyParameters* type) const = 0;
};

} // namespace Vellgate::Economy
