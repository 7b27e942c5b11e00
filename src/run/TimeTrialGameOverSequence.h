#pragma once
// The time trial's end of a run: its score is the run's seconds in the
// level (lower is better), its objectives the speed boosts picked up; the
// challenge end of the run (ChallengeGameOverSequence<float>) and then the
// time trial's end-of-run analytics.

#include "run/ChallengeGameOverSequence.h"

namespace Vellgate::Analytics {
class ITimeTrialChallengeEventAnalytics;
}

namespace Vellgate::LiveOps::Events {
class ITimedChallengeEvent;
}

namespace Vellgate::Run {

class TimeTrialGameOverSequence final : public ChallengeGameOverSequence<float> {
public:
    TimeTrialGameOverSequence(LiveOps::Events::ITimedChallengeEvent& challengeEvent,
                              std::shared_ptr<Analytics::ITimeTrialChallengeEventAnalytics> analytics,
                              const IChallengeSettings& challengeSettings, Parts parts);
    ~TimeTrialGameOverSequence() override;

protected:
    void InternalHandleGameOver(IRun& run, bool isNewHighScore) override;

private:
    LiveOps::Events::ITimedChallengeEvent& _timedEvent;
    std::shared_ptr<Analytics::ITimeTrialChallengeEventAnalytics> _analytics;
};

} // namespace Vellgate::Run
