#pragma once
// The analytics events of NotificationAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class INotificationAnalytics {
public:
    virtual ~INotificationAnalytics() = default;
};

} // namespace Vellgate::Analytics
