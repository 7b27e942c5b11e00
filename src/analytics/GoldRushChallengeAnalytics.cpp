/*
 * Adds a gold-rush run's outcome to the common challenge parameters and logs them as one event.
 * The coins go into one of two fields by outcome and the other gets "-1", so "0" means a run that
 * ended that way without coins.
 */
#include "analytics/GoldRushChallengeAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "online/IDateTimeProvider.h"

#include <string>

namespace Vellgate::Analytics {

GoldRushChallengeAnalytics::GoldRushChallengeAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                                       AreaName areaName)
    : ChallengeEventsAnalyticsBase("GoldRushChallengeAnalytics", std::move(dateTimeProvider), std::move(areaName)) {}

void GoldRushChallengeAnalytics::LogGoldRushEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent,
                                                     int coinsPickedUp, bool completed, const std::string& exitID) {
    AnalyticsParameters parameters = MakeCommonParameters(challengeEvent);
    const std::string coins = std::to_string(coinsPickedUp);
    // With 250 coins, a completed run sends "250" and "-1", a failed one "-1" and "250".
    // insert_or_assign replaces a common parameter of the same name.
    parameters.insert_or_assign("CoinsPickedUpCompleted", completed ? coins : std::string("-1"));
    parameters.insert_or_assign("CoinsPickedUpFailed", completed ? std::string("-1") : coins);
    // The exit id is used only on completion: "B" gives "Success - Exit B".
    parameters.insert_or_assign("CompletionState", completed ? Engine::Format(CompletionStateSuccessValueFormat, exitID)
                                                             : std::string("Failed"));
    LogEvent(GoldRushChallengeEvent, parameters);
}

void GoldRushChallengeAnalytics::Reflect(Engine::TypeBuilder<GoldRushChallengeAnalytics>& t) {
    t.Name("GoldRushChallengeAnalytics").Implements<IGoldRushChallengeAnalytics>();
}

} // namespace Vellgate::Analytics
