#pragma once
// The analytics events of RobotAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IRobotAnalytics {
public:
    virtual ~IRobotAnalytics() = default;
};

} // namespace Vellgate::Analytics
