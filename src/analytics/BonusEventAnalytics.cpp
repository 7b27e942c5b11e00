/*
 * Turns a bonus event's current state into one of two analytics events, progress or reward
 * claimed. Each logging method builds a fresh map through CommonParameters, adds its own values as
 * text and hands the result to LogEvent. The class keeps no data of its own between calls, so the
 * two methods can be called in either order.
 */
#include "analytics/BonusEventAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusEvent.h"

#include <string>

namespace Vellgate::Analytics {

BonusEventAnalytics::BonusEventAnalytics() : AnalyticsLogger("BonusEventAnalytics") {}

AnalyticsParameters BonusEventAnalytics::CommonParameters(const LiveOps::Events::IBonusEvent& bonusEvent,
                                                          std::string_view progressType) {
    AnalyticsParameters parameters;
    parameters.insert_or_assign("MaxProgressValue", Engine::Format("{0}", bonusEvent.maxProgress()));
    // Copied into an owned string, so the map does not depend on the caller's buffer.
    parameters.insert_or_assign("ProgressValueType", std::string(progressType));
    parameters.insert_or_assign("BonusEventName", bonusEvent.id());
    // Read once and kept, so the test and the start() call below see the same period.
    const auto period = bonusEvent.GetActivePeriod();
    parameters.insert_or_assign("BonusEventStartDate",
                                period ? period->start().ToString("yyyy-MM-dd HH:mm:ss") : std::string("N/A"));
    return parameters;
}

void BonusEventAnalytics::LogBonusEventProgress(const LiveOps::Events::IBonusEvent& bonusEvent, int newTotal,
                                                std::string_view progressType) {
    AnalyticsParameters parameters = CommonParameters(bonusEvent, progressType);
    // Sent as given, not capped: a total of 60 against a maximum of 50 reports both numbers.
    parameters.insert_or_assign("CurrentProgressValue", Engine::Format("{0}", newTotal));
    LogEvent(EventIDProgress, parameters);
}

void BonusEventAnalytics::LogBonusEventRewardClaimed(const LiveOps::Events::IBonusEvent& bonusEvent, int rewardIndex,
                                                     int progressRequired, std::string_view progressType) {
    AnalyticsParameters parameters = CommonParameters(bonusEvent, progressType);
    parameters.insert_or_assign("ClaimedRewardIndex", Engine::Format("{0}", rewardIndex));
    parameters.insert_or_assign("ClaimedProgressValue", Engine::Format("{0}", progressRequired));
    LogEvent(EventIDClaimed, parameters);
}

void BonusEventAnalytics::Reflect(Engine::TypeBuilder<BonusEventAnalytics>& t) {
    t.Name("BonusEventAnalytics").Implements<IBonusEventAnalytics>();
}

} // namespace Vellgate::Analytics
