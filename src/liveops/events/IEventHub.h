#pragma once
// The event hub as the conditions read it: the active events (of a kind),
// the claimable rewards over all active bonus events, and how many of
// those the player has seen.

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

    template <class T>
    std::vector<T*> GetActiveEvents() const {
        std::vector<T*> typed;
        for (IEvent* event : GetActiveEvents())
            if (auto* match = dynamic_cast<T*>(event)) typed.push_back(match);
        return typed;
    }
};

} // namespace Vellgate::LiveOps::Events
