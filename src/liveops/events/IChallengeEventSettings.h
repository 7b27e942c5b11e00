#pragma once
// A challenge event's remote settings: its schedules (IEventSettings) and
// its attempt rules, the free attempts per UTC day and the price of the
// paid ones (see ChallengeEvent for the price formula). None is below 0.

#include "liveops/events/IEventSettings.h"

namespace Vellgate::LiveOps::Events {

class IChallengeEventSettings : public virtual IEventSettings {
public:
    virtual int freeAttemptsPerDay() const = 0;
    virtual int attemptBaseCost() const = 0;
    virtual int attemptCostIncrement() const = 0;
};

} // namespace Vellgate::LiveOps::Events
