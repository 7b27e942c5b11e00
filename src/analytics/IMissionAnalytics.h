#pragma once
// The events of the hideout missions, called by the mission service:
// a start (after the crew was assigned and the mission started) and a claim
// (while the crew is still assigned) with the crew's total strength, and an
// on-demand refresh with the slots before and after it.

#include "analytics/MissionReport.h"

#include <span>

namespace Vellgate::Analytics {

class IMissionAnalytics {
public:
    virtual ~IMissionAnalytics() = default;
    virtual void LogMissionStarted(const MissionReport& assignment, int power) = 0;
    virtual void LogClaimedEvent(const MissionReport& assignment, int power) = 0;
    // Empty slots are left out of both lists.
    virtual void LogMissionRefresh(std::span<const MissionReport> previousMission,
                                   std::span<const MissionReport> currentMission) = 0;
};

} // namespace Vellgate::Analytics
