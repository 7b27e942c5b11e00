#include "analytics/NotificationAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void NotificationAnalytics::Reflect(Engine::TypeBuilder<NotificationAnalytics>& t) {
    t.Name("NotificationAnalytics").Implements<INotificationAnalytics>();
}

} // namespace Vellgate::Analytics
