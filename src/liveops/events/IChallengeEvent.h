#pragma once
// A challenge event, whatever its score type: a scheduled event (IEvent)
// played in a run mode of its own, with free and then paid attempts per
// UTC day of the trusted clock, goals with medals and a personal best of
// the current period. IChallengeEventOf<T> adds what needs the score type;
// ITimedChallengeEvent and ICountChallengeEvent are the two the game uses.
// ChallengeEvent (liveops/services) implements them.
//
// Who reads what: the play button and the buy-attempt popup the attempts,
// the next refresh, the price and the mode, and IncrementAttempts once a
// run has started; the event hub's card attemptsFullyRegained first, then
// UpdateEventData, then the medal, best, attempts and the refill flag,
// and MarkAttemptsImpactPlayed once it has played its effect; the
// reminders the reminder key and today's attempts against the free ones.
//
// Answers are worked out afresh from the trusted clock, the current remote
// settings and the saved record on every call. Queries may add the event's
// default record to the save (see ChallengeEvent); only the four mutators
// change what it holds.
//
// IEvent is a virtual base, so a challenge event built on Event (which
// implements IEvent) has one IEvent, answered by Event. The price is the
// economy's CurrencyItem and the mode the run's ChallengeGameMode, both
// only declared here: this module sits below the economy and the run.

#include "engine/base/DateTime.h"
#include "liveops/events/IEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class CurrencyItem;
}
namespace Vellgate::Run {
class ChallengeGameMode;
}

namespace Vellgate::LiveOps::Events {

class IChallengeEventGoal;
class IMedal;

class IChallengeEvent : public virtual IEvent {
public:
    // "TimeTrial", "GoldRush" or "HackBall".
    virtual std::string challengeType() const = 0;
    virtual std::string newAttemptsReminderKey() const = 0;
    virtual int freeAttemptsAmount() const = 0;
    // 0 once the UTC day of the last counted attempt is over.
    virtual int attemptsMadeToday() const = 0;
    // The next 00:00 UTC.
    virtual Engine::DateTime nextAttemptsRefresh() const = 0;
    // In data order, easiest first.
    virtual std::vector<const IChallengeEventGoal*> GetGoals() const = 0;
    // The first goal the personal best falls short of; null when it reaches
    // every goal.
    virtual const IChallengeEventGoal* GetNextGoal() const = 0;
    // The personal best of the active period as display text.
    virtual std::optional<std::string> GetPersonalBest() const = 0;
    virtual const IMedal* GetEarnedMedal() const = 0;
    // The price of the next attempt: empty when it is free, else one item.
    virtual std::vector<Economy::CurrencyItem> GetAttemptCost() const = 0;
    // Towards the next goal, 0 to 1.
    virtual float GetProgress() const = 0;
    // Made on the first read and the same object after; null while the
    // game gives the kind no mode.
    virtual std::shared_ptr<Run::ChallengeGameMode> gameMode() = 0;
    virtual bool showPlayAttemptsImpact() const = 0;
    virtual void MarkAttemptsImpactPlayed() = 0;
    // Restarts the day's count after a day change, and forgets a personal
    // best of an earlier period.
    virtual void UpdateEventData() = 0;
    virtual void IncrementAttempts() = 0;
    virtual std::string challengeNameKey() const = 0;
    // The day's attempts were used up and a new UTC day has refilled them;
    // read before UpdateEventData or IncrementAttempts restarts the count.
    virtual bool attemptsFullyRegained() const = 0;
};

} // namespace Vellgate::LiveOps::Events
