#pragma once
// A challenge event scored by a count (ICountChallengeEvent): its scores
// read "12 345" (thin spaces from 10000 on), and progress is
// |(value - from) / (to - from)| clamped to 0..1, the differences taken in
// integers (64 bits, so no score overflows them). The gold-rush and
// hack-ball events derive from it.

#include "liveops/events/ICountChallengeEvent.h"
#include "liveops/services/events/ChallengeEvent.h"
#include "liveops/services/events/CountChallengeEventData.h"

namespace Vellgate::LiveOps::Events {

extern template class ChallengeEvent<int, CountChallengeEventGoal>;

class CountChallengeEvent : public ChallengeEvent<int, CountChallengeEventGoal>, public virtual ICountChallengeEvent {
public:
    using ChallengeEvent::ChallengeEvent;
    using ChallengeEvent::GetProgress;

    std::string FormatValue(int value) const override;
    float GetProgress(int value, int from, int to) const override;
};

} // namespace Vellgate::LiveOps::Events
