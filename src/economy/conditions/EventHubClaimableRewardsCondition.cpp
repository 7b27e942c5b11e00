#include "economy/conditions/EventHubClaimableRewardsCondition.h"

#include "liveops/events/IEventHub.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<LiveOps::Events::IEventHub>& Provider() {
    static Engine::Provider<LiveOps::Events::IEventHub> provider;
    return provider;
}
} // namespace

bool EventHubClaimableRewardsCondition::isFulfilled() const {
    const auto service = Provider() ? Provider()() : nullptr;
    if (!service) return Fault("EventHubClaimableRewardsCondition has no event hub");
    return service->amountOfClaimableBonusRewardsSeen() < service->GetAmountOfUnclaimedBonusEventRewards();
}

std::string EventHubClaimableRewardsCondition::ToString() const { return "Bonus event has unclaimed rewards"; }

void EventHubClaimableRewardsCondition::InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider) {
    Provider() = std::move(provider);
}

void EventHubClaimableRewardsCondition::ResetTypeForTests() { Provider() = nullptr; }

void EventHubClaimableRewardsCondition::Reflect(Engine::TypeBuilder<EventHubClaimableRewardsCondition>& t) {
    t.Name("EventHubClaimableRewardsCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &EventHubClaimableRewardsCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
