#pragma once
// The GoldRushChallenge analytics. Least form: LogGoldRushEndOfRun sends
// nothing yet; the analytics issue sends its "GoldRushChallenge" event.

#include "analytics/IGoldRushChallengeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GoldRushChallengeAnalytics final : public IGoldRushChallengeAnalytics {
public:
    void LogGoldRushEndOfRun(const LiveOps::Events::ICountChallengeEvent&, int, bool, const std::string&) override {}
    static void Reflect(Engine::TypeBuilder<GoldRushChallengeAnalytics>& t);
};

} // namespace Vellgate::Analytics
