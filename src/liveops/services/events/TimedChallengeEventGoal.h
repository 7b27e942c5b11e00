#pragma once
// A goal of a timed challenge (time trial): a time in seconds, shown as
// "m:ss.ff" (75.5 is "1:15.50"). See ChallengeEventGoal.

#include "liveops/services/events/ChallengeEventGoal.h"

namespace Vellgate::LiveOps::Events {

class TimedChallengeEventGoal : public ChallengeEventGoal<float> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TimedChallengeEventGoal").template Base<ChallengeEventGoal<float>>();
    }
};

} // namespace Vellgate::LiveOps::Events
