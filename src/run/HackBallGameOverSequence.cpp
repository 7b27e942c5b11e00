/*
 * Closes a hack-ball run by passing its accumulated points to the challenge handling inherited
 * from the base, then to analytics. The points come from the AddScore calls since the last
 * ResetScore; nothing here clears them.
 */
#include "run/HackBallGameOverSequence.h"

#include "analytics/IHackBallChallengeAnalytics.h"
#include "core/values/IEventVariable.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "run/IRun.h"
#include "run/IRunData.h"

namespace Vellgate::Run {

// Keeps its own reference to the event for the analytics call, so the event must outlive this
// sequence.
HackBallGameOverSequence::HackBallGameOverSequence(
    LiveOps::Events::ICountChallengeEvent& challengeEvent, const IChallengeSettings& challengeSettings, Parts parts,
    std::shared_ptr<Analytics::IHackBallChallengeAnalytics> hackBallChallengeAnalytics)
    : ChallengeGameOverSequence<int>(challengeEvent, challengeSettings, std::move(parts)),
      _analytics(std::move(hackBallChallengeAnalytics)), _countEvent(challengeEvent) {}

HackBallGameOverSequence::~HackBallGameOverSequence() = default;

void HackBallGameOverSequence::InternalHandleGameOver(IRun& run, bool) {
    const IRunData* data = run.runData();
    // A run without data counts as not completed.
    const bool completed = data && data->runCompleted().value();
    HandleChallengeGameOver(_score, _score, run);
    if (_analytics) _analytics->LogHackBallEndOfRun(_countEvent, _score, completed);
}

} // namespace Vellgate::Run
