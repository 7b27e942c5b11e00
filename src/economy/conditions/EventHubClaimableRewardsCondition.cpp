/*
 * Compares two counts kept by the event hub: the claimable bonus rewards already seen and the
 * rewards still unclaimed. The hub comes from the provider that InitializeType put in Service.
 */
#include "economy/conditions/EventHubClaimableRewardsCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IEventHub.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<EventHubClaimableRewardsCondition, LiveOps::Events::IEventHub>;
} // namespace

bool EventHubClaimableRewardsCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("EventHubClaimableRewardsCondition has no event hub");
    // The comparison is strict. With 2 seen and 3 unclaimed it is true; with 3 and 3 it is false.
    // If claiming brings the unclaimed count down to 1 while 2 were seen, it is false as well.
    return service->amountOfClaimableBonusRewardsSeen() < service->GetAmountOfUnclaimedBonusEventRewards();
}

std::string EventHubClaimableRewardsCondition::ToString() const { return "Bonus event has unclaimed rewards"; }

void EventHubClaimableRewardsCondition::InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider) {
    Service::Set(std::move(provider));
}

void EventHubClaimableRewardsCondition::ResetTypeForTests() { Service::Set(nullptr); }

void EventHubClaimableRewardsCondition::Reflect(Engine::TypeBuilder<EventHubClaimableRewardsCondition>& t) {
    t.Name("EventHubClaimableRewardsCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &EventHubClaimableRewardsCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
