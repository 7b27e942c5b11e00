#pragma once
// The EventHub analytics: the challenge attempt purchase. The hub's other
// events come with the hub's views.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IEventHubAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class EventHubAnalytics final : public AnalyticsLogger, public IEventHubAnalytics {
public:
    EventHubAnalytics() : AnalyticsLogger("EventHubAnalytics") {}
    void LogChallengeAttemptPurchased(std::string_view challengeType, std::string_view challengeName,
                                      bool comboPurchased) override;
    static void Reflect(Engine::TypeBuilder<EventHubAnalytics>& t);
};

} // namespace Vellgate::Analytics
