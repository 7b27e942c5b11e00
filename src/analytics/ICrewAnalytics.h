#pragma once
// The analytics events of CrewAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ICrewAnalytics {
public:
    virtual ~ICrewAnalytics() = default;
};

} // namespace Vellgate::Analytics
