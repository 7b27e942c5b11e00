#pragma once
// The event hub's analytics: "ChallengeAttemptPurchased" (not timed), with
// "ChallengeDay", "ChallengeType", "ChallengeName" (the event's id),
// "ChallengeEventStartDate", "ChallengeArea", "LocalWeekday" (computed as
// the challenge modes compute them) and "Item" ("Attempt", or
// "AttemptEnergyCombo" for an attempt bought with energy), written to the
// log as one line first.
//
// The popup hands over the event's type and id only: the composition root
// hands over how the event is found by its id; an event not found has no
// day (-1), start ("N/A") or area.

#include "analytics/ChallengeEventsAnalyticsBase.h"
#include "analytics/IEventHubAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class EventHubAnalytics final : public ChallengeEventsAnalyticsBase, public IEventHubAnalytics {
public:
    static constexpr const char* EventIDChallengeAttemptPurchased = "ChallengeAttemptPurchased";

    using FindEvent = std::function<const LiveOps::Events::IChallengeEvent*(std::string_view id)>;

    EventHubAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider = nullptr, AreaName areaName = {},
                      FindEvent findEvent = {});

    void LogChallengeAttemptPurchased(std::string_view challengeType, std::string_view challengeName,
                                      bool comboPurchased) override;

    static void Reflect(Engine::TypeBuilder<EventHubAnalytics>& t);

private:
    FindEvent _findEvent;
};

} // namespace Vellgate::Analytics
