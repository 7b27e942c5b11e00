#pragma once
// The parameter maps analytics events carry. Both keep insertion order,
// which is part of the contract: the event analytics SDK keeps only the
// first parameters of an event sent at once.
//
// AnalyticsParameters: text to text (event analytics and attribution).
// AppAnalyticsParameters: text to a typed value for the app analytics SDK,
// which takes text, 64-bit whole numbers and doubles only; the other
// alternatives exist so that a caller's wrong type (a 32-bit number, a
// float, a flag, no value) is refused by the sender rather than by the
// compiler, as the contract asks.

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Vellgate::Analytics {

using AnalyticsParameters = Engine::OrderedMap<std::string, std::string>;

using AppAnalyticsValue = std::variant<std::monostate, std::string, std::int64_t, double, std::int32_t, float, bool>;
using AppAnalyticsParameters = Engine::OrderedMap<std::string, AppAnalyticsValue>;

// One price or payment entry as the currency strings read it: the currency
// kind's asset name (none when the entry has no kind) and its count.
struct CurrencyAnalyticsItem {
    std::optional<std::string> currencyName;
    int count = 0;
};

} // namespace Vellgate::Analytics
