#pragma once
// A challenge event: whether its attempts have all been regained, the
// attempts used today and the free ones per day, and the text key of its
// new-attempts reminder.
//
// IEvent is a virtual base, so a challenge event built on Event (which
// implements IEvent) has one IEvent, answered by Event.

#include "liveops/events/IEvent.h"

namespace Vellgate::LiveOps::Events {

class IChallengeEvent : public virtual IEvent {
public:
    virtual bool attemptsFullyRegained() const = 0;
    virtual std::string newAttemptsReminderKey() const { return {}; }
    virtual int attemptsMadeToday() const { return 0; }
    virtual int freeAttemptsAmount() const { return 0; }
};

} // namespace Vellgate::LiveOps::Events
