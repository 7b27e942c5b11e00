#pragma once
// The one service that knows every live event, in the order the
// composition root gives (the time-trial, hack-ball and gold-rush
// challenge events in their data's order, then the bonus events: earn
// hammers, reach milestones, pick up coins, complete micro missions, claim
// hideout missions, run distance). That order settles every tie below.
//
// It holds no timers and listens to nothing: each answer is worked out
// from the events and the network UTC now at the call (see IEventHub).
// Counting the claimable tiers asks each running bonus event for its tiers'
// states, which first empties a record left from another period. How many
// claimable tiers the player was shown is kept in memory only.
//
// Fails: made without data or a clock, ArgumentNullError naming
// "eventHubData" or "dateTimeProvider"; a null event in the list,
// ArgumentNullError("events").

#include "liveops/events/IEventHub.h"

#include <memory>
#include <vector>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::LiveOps::Events {

class EventHubData;

class EventHub final : public IEventHub {
public:
    EventHub(std::shared_ptr<const EventHubData> eventHubData,
             std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, std::vector<std::shared_ptr<IEvent>> events);

    bool isUnlocked() const override;
    std::vector<IEvent*> GetAllEvents() const override;
    std::vector<IEvent*> GetActiveEvents() const override;
    std::vector<IEvent*> GetUpcomingEvents(int upcomingDays) const override;
    int GetAmountOfUnclaimedBonusEventRewards() const override;
    int amountOfClaimableBonusRewardsSeen() const override { return _amountOfClaimableBonusRewardsSeen; }
    void setAmountOfClaimableBonusRewardsSeen(int amount) override { _amountOfClaimableBonusRewardsSeen = amount; }

private:
    std::shared_ptr<const EventHubData> _data;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::vector<std::shared_ptr<IEvent>> _events;
    int _amountOfClaimableBonusRewardsSeen = 0;
};

} // namespace Vellgate::LiveOps::Events
