#pragma once
// The analytics events of InAppUpdatesAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IInAppUpdatesAnalytics {
public:
    virtual ~IInAppUpdatesAnalytics() = default;
};

} // namespace Vellgate::Analytics
