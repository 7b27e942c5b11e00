#pragma once
// What the gold-rush mode asks of its in-run screen: Init with the mode's
// event as each run is prepared. The in-run screen implements it.

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Run {

class IGoldRushIngameScreen {
public:
    virtual ~IGoldRushIngameScreen() = default;
    virtual void Init(LiveOps::Events::ICountChallengeEvent* challengeEvent) = 0;
};

} // namespace Vellgate::Run
