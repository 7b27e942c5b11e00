/*
 * Reports the purchase of a challenge attempt. The event is looked up by its id, the base class
 * computes the shared values from it, and these are merged with the purchase details in this
 * event's own order before being logged and sent.
 */
#include "analytics/EventHubAnalytics.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IDateTimeProvider.h"

#include <string>

namespace Vellgate::Analytics {

EventHubAnalytics::EventHubAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, AreaName areaName,
                                     FindEvent findEvent)
    : ChallengeEventsAnalyticsBase("EventHubAnalytics", std::move(dateTimeProvider), std::move(areaName)),
      _findEvent(std::move(findEvent)) {}

void EventHubAnalytics::LogChallengeAttemptPurchased(std::string_view challengeType, std::string_view challengeName,
                                                     bool comboPurchased) {
    // A missing finder and a failed lookup both end in null, which the pointer overload turns into
    // fallback values, so the purchase is still reported.
    const AnalyticsParameters common = MakeCommonParameters(_findEvent ? _findEvent(challengeName) : nullptr);
    AnalyticsParameters parameters;
    // Copied one by one because the type and name belong between the shared values and the medal
    // is left out. at() throws on an absent key, so the base must keep supplying these four.
    parameters.insert_or_assign(ChallengeDayParam, common.at(ChallengeDayParam));
    parameters.insert_or_assign("ChallengeType", std::string(challengeType));
    parameters.insert_or_assign("ChallengeName", std::string(challengeName));
    parameters.insert_or_assign(ChallengeEventStartDateParam, common.at(ChallengeEventStartDateParam));
    parameters.insert_or_assign(ChallengeAreaParam, common.at(ChallengeAreaParam));
    parameters.insert_or_assign(LocalWeekdayParam, common.at(LocalWeekdayParam));
    parameters.insert_or_assign("Item", comboPurchased ? "AttemptEnergyCombo" : "Attempt");
    std::string line = EventIDChallengeAttemptPurchased;
    // Built from the finished map, so the log line shows the same values that are sent.
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + value;
    log().Verbose(line);
    LogEvent(EventIDChallengeAttemptPurchased, parameters);
}

void EventHubAnalytics::Reflect(Engine::TypeBuilder<EventHubAnalytics>& t) {
    t.Name("EventHubAnalytics").Implements<IEventHubAnalytics>();
}

} // namespace Vellgate::Analytics
