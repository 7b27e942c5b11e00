#pragma once
// Fulfilled while the player has seen fewer claimable bonus-event rewards
// than there are unclaimed.
//
// InitializeType hands over the event hub, asked on every evaluation; without
// it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Events {
class IEventHub;
}

namespace Vellgate::Economy::Conditions {

class EventHubClaimableRewardsCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<EventHubClaimableRewardsCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
