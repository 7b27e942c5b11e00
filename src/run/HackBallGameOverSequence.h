#pragma once
// The hack ball's end of a run: the run's points (added throw by throw,
// back to 0 as each run is prepared) are both its score and its objective
// count for the challenge end of the run (ChallengeGameOverSequence<int>:
// XP, score, goals, medal), in completed and crashed runs alike; then the
// hack ball's end-of-run analytics with whether the run completed.

#include "run/ChallengeGameOverSequence.h"

namespace Vellgate::Analytics {
class IHackBallChallengeAnalytics;
}

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Run {

class HackBallGameOverSequence final : public ChallengeGameOverSequence<int> {
public:
    HackBallGameOverSequence(LiveOps::Events::ICountChallengeEvent& challengeEvent,
                             const IChallengeSettings& challengeSettings, Parts parts,
                             std::shared_ptr<Analytics::IHackBallChallengeAnalytics> hackBallChallengeAnalytics);
    ~HackBallGameOverSequence() override;

    int score() const { return _score; }
    void AddScore(int amount) { _score += amount; }
    void ResetScore() { _score = 0; }

protected:
    void InternalHandleGameOver(IRun& run, bool isNewHighScore) override;

private:
    int _score = 0;
    std::shared_ptr<Analytics::IHackBallChallengeAnalytics> _analytics;
    LiveOps::Events::ICountChallengeEvent& _countEvent;
};

} // namespace Vellgate::Run
