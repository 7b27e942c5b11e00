#pragma once
// The TimeTrialChallengeEvent analytics. Least form: LogEndOfRun sends
// nothing yet; the analytics issue sends its "TimeTrialChallenge" event.

#include "analytics/ITimeTrialChallengeEventAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TimeTrialChallengeEventAnalytics final : public ITimeTrialChallengeEventAnalytics {
public:
    void LogEndOfRun(const LiveOps::Events::ITimedChallengeEvent&, float, int, bool) override {}
    static void Reflect(Engine::TypeBuilder<TimeTrialChallengeEventAnalytics>& t);
};

} // namespace Vellgate::Analytics
