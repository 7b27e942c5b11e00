#pragma once
// A challenge event with its score type T: what the game-over sequence,
// the goal panel and the modes call. GetNextGoal is the typed form of
// IChallengeEvent's; the typed goal list is GetTypedGoals (C++ cannot tell
// two lists apart by their element type alone), holding the same objects
// as GetGoals.

#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IChallengeEventGoalOf.h"

#include <string>
#include <vector>

namespace Vellgate::LiveOps::Events {

template <class T>
class IChallengeEventOf : public virtual IChallengeEvent {
public:
    using Score = T;
    using IChallengeEvent::GetProgress;

    // A completed run's score; true when it became the personal best of the
    // active period. Counts no attempt.
    virtual bool RecordAttempt(T value) = 0;
    virtual std::vector<const IChallengeEventGoalOf<T>*> GetTypedGoals() const = 0;
    const IChallengeEventGoalOf<T>* GetNextGoal() const override = 0;
    // The highest goal the value reaches; null when it reaches none.
    virtual const IChallengeEventGoalOf<T>* GetGoalForValue(T value) const = 0;
    virtual std::string FormatValue(T value) const = 0;
    // How far value has come from from towards to, 0 to 1.
    virtual float GetProgress(T value, T from, T to) const = 0;
    virtual bool IsBetter(T value, T otherValue) const = 0;
    // False (result 0) without a personal best of the active period.
    virtual bool TryGetPersonalBest(T& result) const = 0;
};

} // namespace Vellgate::LiveOps::Events
