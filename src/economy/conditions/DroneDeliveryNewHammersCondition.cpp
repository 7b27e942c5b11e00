/*
 * Holds while the drone delivery is unfinished and its new hammers have not been seen. Both flags
 * are read from the delivery manager on each evaluation, and nothing is remembered here, so the
 * result follows the manager's state.
 */
#include "economy/conditions/DroneDeliveryNewHammersCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDroneDeliveryManager.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<DroneDeliveryNewHammersCondition, LiveOps::Progression::IDroneDeliveryManager>;
} // namespace

bool DroneDeliveryNewHammersCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("DroneDeliveryNewHammersCondition has no drone delivery");
    // Either flag alone turns the condition off: a completed delivery gives false even if the
    // hammers were never seen, and seen hammers give false while the delivery still runs.
    return !service->droneDeliveryComplete() && !service->newHammersSeen();
}

void DroneDeliveryNewHammersCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> provider) {
    Service::Set(std::move(provider));
}

void DroneDeliveryNewHammersCondition::ResetTypeForTests() { Service::Set(nullptr); }

void DroneDeliveryNewHammersCondition::Reflect(Engine::TypeBuilder<DroneDeliveryNewHammersCondition>& t) {
    t.Name("DroneDeliveryNewHammersCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &DroneDeliveryNewHammersCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
