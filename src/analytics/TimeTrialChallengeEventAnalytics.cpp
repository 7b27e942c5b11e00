/*
 * Reports the outcome of a time-trial run as one event. The base class supplies the parameters
 * shared by challenge events and is given the date provider and area naming function; this class
 * adds the run's own values and sends the result.
 */
#include "analytics/TimeTrialChallengeEventAnalytics.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ITimedChallengeEvent.h"
#include "online/IDateTimeProvider.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vellgate::Analytics {

TimeTrialChallengeEventAnalytics::TimeTrialChallengeEventAnalytics(
    std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, AreaName areaName)
    : ChallengeEventsAnalyticsBase("TimeTrialChallengeEventAnalytics", std::move(dateTimeProvider),
                                   std::move(areaName)) {}

void TimeTrialChallengeEventAnalytics::LogEndOfRun(const LiveOps::Events::ITimedChallengeEvent& timeTrialEvent,
                                                   float time, int speedBoostPickupCount, bool runCompleted) {
    // The map is a fresh local for each call; the insertions below would replace a common
    // parameter of the same key.
    AnalyticsParameters parameters = MakeCommonParameters(timeTrialEvent);
    // The default rounding mode takes halves to the even neighbour.
    const auto milliseconds = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(time) * 1000.0));
    // For example, 0.0625 s gives 62.5 and is sent as 62, while 0.1875 s gives 187.5 and is sent
    // as 188.
    parameters.insert_or_assign("TimeSpentInMs", std::to_string(milliseconds));
    parameters.insert_or_assign("SpeedTokensPickedUp", std::to_string(speedBoostPickupCount));
    parameters.insert_or_assign("CompletionState", runCompleted ? "Success" : "Failed");
    LogEvent(TimeTrialChallengeEvent, parameters);
}

void TimeTrialChallengeEventAnalytics::Reflect(Engine::TypeBuilder<TimeTrialChallengeEventAnalytics>& t) {
    t.Name("TimeTrialChallengeEventAnalytics").Implements<ITimeTrialChallengeEventAnalytics>();
}

} // namespace Vellgate::Analytics
