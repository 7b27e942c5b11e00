#pragma once
// What the time-trial mode asks of its in-run screen: Init with the mode's
// event as each run is prepared. The in-run screen implements it.

namespace Vellgate::LiveOps::Events {
class ITimedChallengeEvent;
}

namespace Vellgate::Run {

class ITimeTrialIngameScreen {
public:
    virtual ~ITimeTrialIngameScreen() = default;
    virtual void Init(LiveOps::Events::ITimedChallengeEvent* challengeEvent) = 0;
};

} // namespace Vellgate::Run
