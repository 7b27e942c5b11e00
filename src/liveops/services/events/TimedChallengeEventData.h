#pragma once
// The designer data of a timed challenge (scores in seconds,
// TimedChallengeEventGoal): the base of the time-trial asset.

#include "liveops/services/events/ChallengeEventData.h"
#include "liveops/services/events/TimedChallengeEventGoal.h"

namespace Vellgate::LiveOps::Events {

using TimedChallengeEventData = ChallengeEventData<float, TimedChallengeEventGoal>;

extern template class ChallengeEventData<float, TimedChallengeEventGoal>;

} // namespace Vellgate::LiveOps::Events
