#pragma once
// The analytics of the notification that opened the app. It has no
// operations: once made (during loading) it works by itself.

namespace Vellgate::Analytics {

class INotificationAnalytics {
public:
    virtual ~INotificationAnalytics() = default;
};

} // namespace Vellgate::Analytics
