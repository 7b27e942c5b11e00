#pragma once
// Fulfilled once the drone delivery tab was opened after the feature was
// unlocked (the save's drone delivery record keeps that). Text form:
// "Drone delivery opened since unlock".
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy::Conditions {

class DroneDeliveryUnlockSeenCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "Drone delivery opened since unlock"; }

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<DroneDeliveryUnlockSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
