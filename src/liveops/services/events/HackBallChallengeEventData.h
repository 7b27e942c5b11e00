#pragma once
// The hack-ball challenge data asset: a CountChallengeEventData under its
// own type name, one asset per event (the loading payload lists them). The
// mode's payload and speed settings join it with the challenge modes.

#include "liveops/services/events/CountChallengeEventData.h"

namespace Vellgate::LiveOps::Events {

class HackBallChallengeEventData : public CountChallengeEventData {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HackBallChallengeEventData").template Base<CountChallengeEventData>();
    }
};

} // namespace Vellgate::LiveOps::Events
