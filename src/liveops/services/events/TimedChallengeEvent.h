#pragma once
// A challenge event scored in seconds (ITimedChallengeEvent): its scores
// read "m:ss.ff", and progress is |(value - from) / (to - from)| clamped
// to 0..1. The time-trial event derives from it.

#include "liveops/events/ITimedChallengeEvent.h"
#include "liveops/services/events/ChallengeEvent.h"
#include "liveops/services/events/TimedChallengeEventData.h"

namespace Vellgate::LiveOps::Events {

extern template class ChallengeEvent<float, TimedChallengeEventGoal>;

class TimedChallengeEvent : public ChallengeEvent<float, TimedChallengeEventGoal>, public virtual ITimedChallengeEvent {
public:
    using ChallengeEvent::ChallengeEvent;
    using ChallengeEvent::GetProgress;

    std::string FormatValue(float value) const override;
    float GetProgress(float value, float from, float to) const override;
};

} // namespace Vellgate::LiveOps::Events
