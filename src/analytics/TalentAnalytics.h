#pragma once
// The talents' analytics, untimed, to the event analytics and attribution
// SDKs: "TalentPoint" ("AccumulatedTalentPoints", "ActiveTalentCount",
// both integers in the invariant culture).

#include "analytics/AnalyticsLogger.h"
#include "crew/ITalentAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TalentAnalytics final : public AnalyticsLogger, public Crew::ITalentAnalytics {
public:
    static constexpr const char* EventIDTalentPoint = "TalentPoint";

    TalentAnalytics() : AnalyticsLogger("TalentAnalytics") {}

    void LogAccumulatedTalentPoints(int amountOfTalentPoints, int amountOfActiveTalents) override;

    static void Reflect(Engine::TypeBuilder<TalentAnalytics>& t);
};

} // namespace Vellgate::Analytics
