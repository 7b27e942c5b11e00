#pragma once
// The analytics events of the time-trial challenge: LogEndOfRun once per
// run end, after the challenge's own end-of-run work, with the run's
// seconds in the level, its speed boosts picked up and whether it reached
// the end of its track.

namespace Vellgate::LiveOps::Events {
class ITimedChallengeEvent;
}

namespace Vellgate::Analytics {

class ITimeTrialChallengeEventAnalytics {
public:
    virtual ~ITimeTrialChallengeEventAnalytics() = default;
    virtual void LogEndOfRun(const LiveOps::Events::ITimedChallengeEvent& timeTrialEvent, float time,
                             int speedBoostPickupCount, bool runCompleted) = 0;
};

} // namespace Vellgate::Analytics
