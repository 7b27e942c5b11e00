#include "analytics/TimeTrialChallengeEventAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void TimeTrialChallengeEventAnalytics::Reflect(Engine::TypeBuilder<TimeTrialChallengeEventAnalytics>& t) {
    t.Name("TimeTrialChallengeEventAnalytics").Implements<ITimeTrialChallengeEventAnalytics>();
}

} // namespace Vellgate::Analytics
