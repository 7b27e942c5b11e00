/*
 * Turns a finished run into the time trial's result: the time and boost count are read once from
 * the run's data, go through the shared challenge handling, and are then reported to analytics.
 * The high score flag is not used, and analytics may be null.
 */
#include "run/TimeTrialGameOverSequence.h"

#include "analytics/ITimeTrialChallengeEventAnalytics.h"
#include "core/values/IEventVariable.h"
#include "liveops/events/ITimedChallengeEvent.h"
#include "run/IRun.h"
#include "run/IRunData.h"

namespace Vellgate::Run {

TimeTrialGameOverSequence::TimeTrialGameOverSequence(
    LiveOps::Events::ITimedChallengeEvent& challengeEvent,
    std::shared_ptr<Analytics::ITimeTrialChallengeEventAnalytics> analytics,
    const IChallengeSettings& challengeSettings, Parts parts)
    : ChallengeGameOverSequence<float>(challengeEvent, challengeSettings, std::move(parts)),
      _timedEvent(challengeEvent), _analytics(std::move(analytics)) {}

TimeTrialGameOverSequence::~TimeTrialGameOverSequence() = default;

void TimeTrialGameOverSequence::InternalHandleGameOver(IRun& run, bool) {
    const IRunData* data = run.runData();
    const float score = data ? data->secondsSpentInLevel().value() : 0.0f;
    const int count = data ? data->speedBoostPickupCount().value() : 0;
    HandleChallengeGameOver(score, count, run);
    // Both calls get the same score and count; a run without data is logged as not completed.
    if (_analytics) _analytics->LogEndOfRun(_timedEvent, score, count, data && data->runCompleted().value());
}

} // namespace Vellgate::Run
