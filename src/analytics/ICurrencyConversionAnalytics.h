#pragma once
// The analytics events of CurrencyConversionAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ICurrencyConversionAnalytics {
public:
    virtual ~ICurrencyConversionAnalytics() = default;
};

} // namespace Vellgate::Analytics
