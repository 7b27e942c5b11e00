#pragma once
// The analytics events of AgeGateAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IAgeGateAnalytics {
public:
    virtual ~IAgeGateAnalytics() = default;
};

} // namespace Vellgate::Analytics
