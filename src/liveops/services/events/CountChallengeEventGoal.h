#pragma once
// A goal of a counted challenge (gold rush, hack ball): an int value, shown
// grouped by thin spaces from 10000 on ("12 345", "9999"). See
// ChallengeEventGoal.

#include "liveops/services/events/ChallengeEventGoal.h"

namespace Vellgate::LiveOps::Events {

class CountChallengeEventGoal : public ChallengeEventGoal<int> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CountChallengeEventGoal").template Base<ChallengeEventGoal<int>>();
    }
};

} // namespace Vellgate::LiveOps::Events
