#pragma once
// The analytics events of RobotAnalytics. Least form: the robot screen's
// level-up only (recorded nowhere yet); the analytics issue adds the rest.

#include <string_view>

namespace Vellgate::Analytics {

class IRobotAnalytics {
public:
    virtual ~IRobotAnalytics() = default;
    // A robot was levelled up on the robot screen (its id and new level).
    virtual void LogRobotUpgraded(std::string_view robotId, int level) {
        (void)robotId;
        (void)level;
    }
};

} // namespace Vellgate::Analytics
