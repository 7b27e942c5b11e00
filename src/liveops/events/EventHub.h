#pragma once
// The event hub. Least form: locked and without events; the events issue
// adds the configured events, their schedules and rewards, and binds it
// for IEventHub.

#include "liveops/events/IEventHub.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class EventHub final : public IEventHub {
public:
    std::vector<IEvent*> GetActiveEvents() const override { return {}; }
    int GetAmountOfUnclaimedBonusEventRewards() const override { return 0; }
    int amountOfClaimableBonusRewardsSeen() const override { return 0; }

    static void Reflect(Engine::TypeBuilder<EventHub>& t);
};

} // namespace Vellgate::LiveOps::Events
