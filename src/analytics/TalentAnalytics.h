#pragma once
// The talents' analytics in their recording form: each event is kept with
// its parameters, in the order logged, and sent nowhere yet; the analytics
// issue hands them to the providers.
//   LogAccumulatedTalentPoints  "TalentPoint"  "AccumulatedTalentPoints",
//                                              "ActiveTalentCount" (invariant integers)

#include "analytics/CrewAnalytics.h"
#include "crew/ITalentAnalytics.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TalentAnalytics final : public Crew::ITalentAnalytics {
public:
    using LoggedEvent = CrewAnalytics::LoggedEvent;

    static constexpr const char* EventIDTalentPoint = "TalentPoint";

    void LogAccumulatedTalentPoints(int amountOfTalentPoints, int amountOfActiveTalents) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<TalentAnalytics>& t);

private:
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
