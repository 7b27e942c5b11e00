#pragma once
// Fulfilled once the drone delivery is unlocked. Text form:
// "Drone Delivery unlocked".
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
}

namespace Vellgate::Economy::Conditions {

class DroneDeliveryUnlockedCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "Drone Delivery unlocked"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<DroneDeliveryUnlockedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
