#pragma once
// The robot analytics: "BotUpgraded" with "NewLevel" and "Identifier"
// (the robot's id), untimed, to the event and attribution SDKs, after a
// robot was levelled up.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IRobotAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class RobotAnalytics final : public AnalyticsLogger, public IRobotAnalytics {
public:
    static constexpr const char* EventIDBotUpgraded = "BotUpgraded";

    RobotAnalytics();

    void LogRobotUpgraded(std::string_view robotId, int level) override;

    static void Reflect(Engine::TypeBuilder<RobotAnalytics>& t);
};

} // namespace Vellgate::Analytics
