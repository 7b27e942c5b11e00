#pragma once
// A challenge event: whether its attempts have all been regained.

#include "liveops/events/IEvent.h"

namespace Vellgate::LiveOps::Events {

class IChallengeEvent : public IEvent {
public:
    virtual bool attemptsFullyRegained() const = 0;
};

} // namespace Vellgate::LiveOps::Events
