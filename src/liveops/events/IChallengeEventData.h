#pragma once
// A challenge event's designer data (an event's look and texts, see
// IEventData, plus): the text keys of its name and of the new-attempts
// reminder, whether lower scores are better (descendingGoals), the score
// that counts as no progress (worstValue), the goals easiest first and the
// currency its paid attempts cost (null: every attempt is free). The asset
// is ChallengeEventData (liveops/services); the currency is the economy's,
// only declared here.
//
// IEventData is a virtual base, so the asset, built on EventData, has one.

#include "liveops/events/IEventData.h"

#include <span>
#include <string>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::LiveOps::Events {

template <class T, class TGoal>
class IChallengeEventData : public virtual IEventData {
public:
    virtual const std::string& newAttemptsReminderKey() const = 0;
    virtual bool descendingGoals() const = 0;
    virtual T worstValue() const = 0;
    virtual std::span<const TGoal> goals() const = 0;
    virtual Economy::CurrencyParameters* runCostCurrency() const = 0;
    virtual const std::string& challengeNameKey() const = 0;
};

} // namespace Vellgate::LiveOps::Events
