/*
 * Passes on the drone delivery service's own unlocked flag. The provider reaches Service through
 * InitializeType; isFulfilled goes through Service for each answer and keeps no result between
 * reads.
 */
#include "economy/conditions/DroneDeliveryUnlockedCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDroneDeliveryManager.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<DroneDeliveryUnlockedCondition, LiveOps::Progression::IDroneDeliveryManager>;
} // namespace

bool DroneDeliveryUnlockedCondition::isFulfilled() const {
    const auto service = Service::Get();
    // Before InitializeType has run, this is the expected path: the answer is false, and the first
    // such read of an instance logs the message.
    if (!service) return Fault("DroneDeliveryUnlockedCondition has no drone delivery");
    return service->droneDeliveryUnlocked();
}

void DroneDeliveryUnlockedCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> provider) {
    Service::Set(std::move(provider));
}

void DroneDeliveryUnlockedCondition::ResetTypeForTests() { Service::Set(nullptr); }

void DroneDeliveryUnlockedCondition::Reflect(Engine::TypeBuilder<DroneDeliveryUnlockedCondition>& t) {
    t.Name("DroneDeliveryUnlockedCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &DroneDeliveryUnlockedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
