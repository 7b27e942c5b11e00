#pragma once
// Fulfilled when some active challenge event has regained all its
// attempts.
//
// InitializeType hands over the event hub, asked on every evaluation; without
// it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Events {
class IEventHub;
}

namespace Vellgate::Economy::Conditions {

class EventHubAttemptsRefreshedCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<EventHubAttemptsRefreshedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
