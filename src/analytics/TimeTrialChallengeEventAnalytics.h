#pragma once
// The TimeTrialChallengeEvent analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ITimeTrialChallengeEventAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TimeTrialChallengeEventAnalytics final : public ITimeTrialChallengeEventAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<TimeTrialChallengeEventAnalytics>& t);
};

} // namespace Vellgate::Analytics
