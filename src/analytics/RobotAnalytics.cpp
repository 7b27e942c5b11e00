/*
 * Reports a robot's level-up as a single event made from the caller's id and level. The level is
 * sent as given, so the caller must pass the level reached, not the one before it.
 */
#include "analytics/RobotAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

RobotAnalytics::RobotAnalytics() : AnalyticsLogger("RobotAnalytics") {}

void RobotAnalytics::LogRobotUpgraded(std::string_view robotId, int level) {
    LogEvent(EventIDBotUpgraded,
             AnalyticsParameters{{"NewLevel", std::to_string(level)}, {"Identifier", std::string(robotId)}});
}

void RobotAnalytics::Reflect(Engine::TypeBuilder<RobotAnalytics>& t) {
    t.Name("RobotAnalytics").Implements<IRobotAnalytics>();
}

} // namespace Vellgate::Analytics
