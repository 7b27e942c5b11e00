#pragma once
// The designer data of a counted challenge (int scores, CountChallengeEventGoal):
// the base of the gold-rush and hack-ball assets.

#include "liveops/services/events/ChallengeEventData.h"
#include "liveops/services/events/CountChallengeEventGoal.h"

namespace Vellgate::LiveOps::Events {

using CountChallengeEventData = ChallengeEventData<int, CountChallengeEventGoal>;

extern template class ChallengeEventData<int, CountChallengeEventGoal>;

} // namespace Vellgate::LiveOps::Events
