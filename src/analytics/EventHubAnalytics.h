#pragma once
// The EventHub analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IEventHubAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class EventHubAnalytics final : public IEventHubAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<EventHubAnalytics>& t);
};

} // namespace Vellgate::Analytics
