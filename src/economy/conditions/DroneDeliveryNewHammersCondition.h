#pragma once
// Fulfilled while today's drone delivery is not complete and its new
// hammers were not seen. Text form: "Unused hammers not seen".
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
}

namespace Vellgate::Economy::Conditions {

class DroneDeliveryNewHammersCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "Unused hammers not seen"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<DroneDeliveryNewHammersCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
