#pragma once
// The stored identifiers folded into one target kind at start-up.

#include "economy/ConvertFromItem.h"

#include <vector>

namespace Vellgate::Economy {

class CurrencyParameters;

struct CurrencyConversionItem {
    std::vector<ConvertFromItem> idsToConvert;
    CurrencyParameters* targetCurrency = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CurrencyConversionItem")
            .Field("idsToConvert", &CurrencyConversionItem::idsToConvert)
            .Field("targetCurrency", &CurrencyConversionItem::targetCurrency);
    }
};

} // namespace Vellgate::Economy
