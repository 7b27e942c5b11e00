#pragma once
// The analytics events of EventHubAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IEventHubAnalytics {
public:
    virtual ~IEventHubAnalytics() = default;
};

} // namespace Vellgate::Analytics
