#pragma once
// The time-trial challenge's analytics: LogEndOfRun sends
// "TimeTrialChallenge" (not timed) with the common challenge parameters,
// then "TimeSpentInMs" (the seconds × 1000 to the nearest whole number,
// halves to even), "SpeedTokensPickedUp" and "CompletionState" ("Success"
// or "Failed").

#include "analytics/ChallengeEventsAnalyticsBase.h"
#include "analytics/ITimeTrialChallengeEventAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TimeTrialChallengeEventAnalytics final : public ChallengeEventsAnalyticsBase,
                                               public ITimeTrialChallengeEventAnalytics {
public:
    static constexpr const char* TimeTrialChallengeEvent = "TimeTrialChallenge";

    TimeTrialChallengeEventAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider = nullptr,
                                     AreaName areaName = {});

    void LogEndOfRun(const LiveOps::Events::ITimedChallengeEvent& timeTrialEvent, float time, int speedBoostPickupCount,
                     bool runCompleted) override;

    static void Reflect(Engine::TypeBuilder<TimeTrialChallengeEventAnalytics>& t);
};

} // namespace Vellgate::Analytics
