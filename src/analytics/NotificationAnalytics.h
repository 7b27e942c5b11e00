#pragma once
// The Notification analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/INotificationAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class NotificationAnalytics final : public INotificationAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<NotificationAnalytics>& t);
};

} // namespace Vellgate::Analytics
