#pragma once
// The analytics events of ABTestAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IABTestAnalytics {
public:
    virtual ~IABTestAnalytics() = default;
};

} // namespace Vellgate::Analytics
