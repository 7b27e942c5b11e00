#pragma once
// The analytics events of DailyMenuAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IDailyMenuAnalytics {
public:
    virtual ~IDailyMenuAnalytics() = default;
};

} // namespace Vellgate::Analytics
