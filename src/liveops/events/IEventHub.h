#pragma once
// The event hub as the popups, the conditions and the reminders read it:
// whether the hub is unlocked; every configured event in the hub's order;
// the running events, by the end of their period (no end last, ties in hub
// order); the events starting before network UTC now + upcomingDays days,
// by start (ties in hub order); the claimable reward tiers over all running
// bonus events, and how many of those the player has been shown (kept in
// memory only, 0 after a restart).

#include "liveops/events/IEvent.h"

#include <vector>

namespace Vellgate::LiveOps::Events {

class IEventHub {
public:
    virtual ~IEventHub() = default;
    virtual std::vector<IEvent*> GetActiveEvents() const = 0;
    virtual int GetAmountOfUnclaimedBonusEventRewards() const = 0;
    virtual int amountOfClaimableBonusRewardsSeen() const = 0;
    virtual void setAmountOfClaimableBonusRewardsSeen(int amount) { (void)amount; }
    virtual bool isUnlocked() const { return false; }
    virtual std::vector<IEvent*> GetAllEvents() const { return {}; }
    virtual std::vector<IEvent*> GetUpcomingEvents(int upcomingDays) const {
        (void)upcomingDays;
        return {};
    }

    template <class T>
    std::vector<T*> GetActiveEvents() const {
        return OfKind<T>(GetActiveEvents());
    }
    template <class T>
    std::vector<T*> GetAllEvents() const {
        return OfKind<T>(GetAllEvents());
    }
    template <class T>
    std::vector<T*> GetUpcomingEvents(int upcomingDays) const {
        return OfKind<T>(GetUpcomingEvents(upcomingDays));
    }

private:
    template <class T>
    static std::vector<T*> OfKind(const std::vector<IEvent*>& events) {
        std::vector<T*> typed;
        for (IEvent* event : events)
            if (auto* match = dynamic_cast<T*>(event)) typed.push_back(match);
        return typed;
    }
};

} // namespace Vellgate::LiveOps::Events
