#pragma once
// The time-trial challenge data asset: a TimedChallengeEventData (scores
// in seconds; lower is better, so it sets descending goals) under its own
// type name, one asset per event (the loading payload lists them). The
// mode's payload and speed settings join it with the challenge modes.

#include "liveops/services/events/TimedChallengeEventData.h"

namespace Vellgate::LiveOps::Events {

class TimeTrialChallengeEventData : public TimedChallengeEventData {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TimeTrialChallengeEventData").template Base<TimedChallengeEventData>();
    }
};

} // namespace Vellgate::LiveOps::Events
