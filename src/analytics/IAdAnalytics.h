#pragma once
// The analytics events of AdsTracker. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IAdAnalytics {
public:
    virtual ~IAdAnalytics() = default;
};

} // namespace Vellgate::Analytics
