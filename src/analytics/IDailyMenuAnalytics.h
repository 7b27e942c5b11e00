#pragma once
// The analytics events of DailyMenuAnalytics: the daily goals' report. The
// analytics issue adds the other events.

#include <string>
#include <vector>

namespace Vellgate::Analytics {

class IDailyMenuAnalytics {
public:
    virtual ~IDailyMenuAnalytics() = default;
    // The day's report, sent before an expired day's goals are cleared:
    // the analytics ids of the claimed goals and of the others.
    virtual void LogDailyGoalsReport(const std::vector<std::string>& completedGoals,
                                     const std::vector<std::string>& incompleteGoals) = 0;
};

} // namespace Vellgate::Analytics
