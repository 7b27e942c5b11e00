#pragma once
// The analytics of the hack-ball challenge: the current run's record of
// balls and monitors (hackBallRunData, a new one for each run being
// created: CreateRunData) and LogHackBallEndOfRun once per run end, after
// the challenge's own end-of-run work, with the run's points and whether
// it reached the end of its track.

namespace Vellgate::Interactables {
class IHackBallRunData;
}

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Analytics {

class IHackBallChallengeAnalytics {
public:
    virtual ~IHackBallChallengeAnalytics() = default;
    virtual Interactables::IHackBallRunData* hackBallRunData() = 0;
    virtual void CreateRunData() = 0;
    virtual void LogHackBallEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent, int totalPoints,
                                     bool completed) = 0;
};

} // namespace Vellgate::Analytics
