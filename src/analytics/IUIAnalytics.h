#pragma once
// The analytics events of UIAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IUIAnalytics {
public:
    virtual ~IUIAnalytics() = default;
};

} // namespace Vellgate::Analytics
