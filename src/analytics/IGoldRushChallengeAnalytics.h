#pragma once
// The analytics events of the gold-rush challenge: LogGoldRushEndOfRun
// once per run end, after the challenge's own end-of-run work, with the
// run's coins (its score), whether it reached the end of its track and the
// id of the getaway drone it ended at.

#include <string>

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Analytics {

class IGoldRushChallengeAnalytics {
public:
    virtual ~IGoldRushChallengeAnalytics() = default;
    virtual void LogGoldRushEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent, int coinsPickedUp,
                                     bool completed, const std::string& exitID) = 0;
};

} // namespace Vellgate::Analytics
