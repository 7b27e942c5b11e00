#include "analytics/EventHubAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void EventHubAnalytics::LogChallengeAttemptPurchased(std::string_view challengeType, std::string_view challengeName,
                                                     bool comboPurchased) {
    LogEvent("ChallengeAttemptPurchased",
             AnalyticsParameters{{"ChallengeType", std::string(challengeType)},
                                 {"ChallengeName", std::string(challengeName)},
                                 {"Item", comboPurchased ? "AttemptEnergyCombo" : "Attempt"}});
}

void EventHubAnalytics::Reflect(Engine::TypeBuilder<EventHubAnalytics>& t) {
    t.Name("EventHubAnalytics").Implements<IEventHubAnalytics>();
}

} // namespace Vellgate::Analytics
