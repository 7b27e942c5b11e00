#pragma once
// The analytics events of MultiplierAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IMultiplierAnalytics {
public:
    virtual ~IMultiplierAnalytics() = default;
};

} // namespace Vellgate::Analytics
