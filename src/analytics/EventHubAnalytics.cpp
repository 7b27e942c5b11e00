#include "analytics/EventHubAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void EventHubAnalytics::Reflect(Engine::TypeBuilder<EventHubAnalytics>& t) {
    t.Name("EventHubAnalytics").Implements<IEventHubAnalytics>();
}

} // namespace Vellgate::Analytics
