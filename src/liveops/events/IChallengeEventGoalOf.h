#pragma once
// A goal of a challenge event with its target value, in the event's score
// type (seconds as float for the time trial, int for the count kinds).

#include "liveops/events/IChallengeEventGoal.h"

namespace Vellgate::LiveOps::Events {

template <class T>
class IChallengeEventGoalOf : public IChallengeEventGoal {
public:
    using Score = T;

    virtual T value() const = 0;
};

} // namespace Vellgate::LiveOps::Events
