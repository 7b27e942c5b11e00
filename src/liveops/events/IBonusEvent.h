#pragma once
// A bonus event: its progress (1 or more: completed) and the text key of
// its ends-soon reminder.
//
// IEvent is a virtual base, so a bonus event built on Event (which
// implements IEvent) has one IEvent, answered by Event.

#include "liveops/events/IEvent.h"

#include <string>

namespace Vellgate::LiveOps::Events {

class IBonusEvent : public virtual IEvent {
public:
    virtual std::string endsSoonReminderKey() const { return {}; }
    virtual float GetProgress() const = 0;
};

} // namespace Vellgate::LiveOps::Events
