#pragma once
// One source of a currency conversion: a stored currency identifier and
// the factor its balance is multiplied by.

#include <string>

namespace Vellgate::Economy {

struct ConvertFromItem {
    std::string id;
    float conversionFactor = 1.0f;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ConvertFromItem")
            .Field("id", &ConvertFromItem::id)
            .Field("conversionFactor", &ConvertFromItem::conversionFactor);
    }
};

} // namespace Vellgate::Economy
