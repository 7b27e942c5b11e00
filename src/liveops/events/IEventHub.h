#pragma once
// The event hub as the conditions read it: the active events (of a kind),
// the claimable rewards over all active bonus events, and how many of
// those the player has seen; whether the hub is unlocked and every
// configured event (active or not) in the hub's order.

#include "liveops/events/IEvent.h"

#include <vector>

namespace Vellgate::LiveOps::Events {

class IEventHub {
public:
    virtual ~IEventHub() = default;
    // In the hub's order.
    virtual std::vector<IEvent*> GetActiveEvents() const = 0;
    virtual int GetAmountOfUnclaimedBonusEventRewards() const = 0;
    virtual int amountOfClaimableBonusRewardsSeen() const = 0;
    virtual bool isUnlocked() const { return false; }
    virtual std::vector<IEvent*> GetAllEvents() const { return {}; }

    template <class T>
    std::vector<T*> GetActiveEvents() const {
        std::vector<T*> typed;
        for (IEvent* event : GetActiveEvents())
            if (auto* match = dynamic_cast<T*>(event)) typed.push_back(match);
        return typed;
    }
    template <class T>
    std::vector<T*> GetAllEvents() const {
        std::vector<T*> typed;
        for (IEvent* event : GetAllEvents())
            if (auto* match = dynamic_cast<T*>(event)) typed.push_back(match);
        return typed;
    }
};

} // namespace Vellgate::LiveOps::Events
