#pragma once
// The gold-rush challenge's analytics: LogGoldRushEndOfRun sends
// "GoldRushChallenge" (not timed) with the common challenge parameters,
// then "CoinsPickedUpCompleted" (the coins when completed, else "-1"),
// "CoinsPickedUpFailed" ("-1" when completed, else the coins) and
// "CompletionState" ("Success - Exit {exit id}" or "Failed").

#include "analytics/ChallengeEventsAnalyticsBase.h"
#include "analytics/IGoldRushChallengeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GoldRushChallengeAnalytics final : public ChallengeEventsAnalyticsBase, public IGoldRushChallengeAnalytics {
public:
    static constexpr const char* GoldRushChallengeEvent = "GoldRushChallenge";
    static constexpr const char* CompletionStateSuccessValueFormat = "Success - Exit {0}";

    GoldRushChallengeAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider = nullptr,
                               AreaName areaName = {});

    void LogGoldRushEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent, int coinsPickedUp,
                             bool completed, const std::string& exitID) override;

    static void Reflect(Engine::TypeBuilder<GoldRushChallengeAnalytics>& t);
};

} // namespace Vellgate::Analytics
