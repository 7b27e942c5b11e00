#pragma once
// The analytics events of MissionAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IMissionAnalytics {
public:
    virtual ~IMissionAnalytics() = default;
};

} // namespace Vellgate::Analytics
