/*
 * Sends the talent point total and the active talent count as a single event, both as text.
 */
#include "analytics/TalentAnalytics.h"

#include "engine/base/InvariantNumber.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void TalentAnalytics::LogAccumulatedTalentPoints(int amountOfTalentPoints, int amountOfActiveTalents) {
    using Engine::InvariantNumber;
    // Formatting through InvariantNumber keeps the digits independent of the device's locale, so
    // reports from different regions compare equal. The values are sent unchecked, zero included.
    LogEvent(EventIDTalentPoint,
             AnalyticsParameters{{"AccumulatedTalentPoints", InvariantNumber::ToString(amountOfTalentPoints)},
                                 {"ActiveTalentCount", InvariantNumber::ToString(amountOfActiveTalents)}});
}

void TalentAnalytics::Reflect(Engine::TypeBuilder<TalentAnalytics>& t) {
    t.Name("TalentAnalytics").Implements<Crew::ITalentAnalytics>();
}

} // namespace Vellgate::Analytics
