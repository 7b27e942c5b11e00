#pragma once
// The analytics events of SoftCurrencyAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ISoftCurrencyAnalytics {
public:
    virtual ~ISoftCurrencyAnalytics() = default;
};

} // namespace Vellgate::Analytics
