/*
 * Answers from the save game's drone delivery record whether the tab was seen after the unlock.
 * InitializeType stores a provider in Service, isFulfilled fetches the save game through it on
 * every read, and Reflect registers the class with InitializeType as its one method.
 */
#include "economy/conditions/DroneDeliveryUnlockSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<DroneDeliveryUnlockSeenCondition, Persistence::Save::ISaveGame>;
} // namespace

bool DroneDeliveryUnlockSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    // Fault returns false itself, so a missing save game ends here and the record below is never
    // touched.
    if (!service) return Fault("DroneDeliveryUnlockSeenCondition has no save game");
    return service->droneDelivery().droneDeliveryTabSeenAfterUnlock();
}

void DroneDeliveryUnlockSeenCondition::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> provider) {
    Service::Set(std::move(provider));
}

void DroneDeliveryUnlockSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void DroneDeliveryUnlockSeenCondition::Reflect(Engine::TypeBuilder<DroneDeliveryUnlockSeenCondition>& t) {
    t.Name("DroneDeliveryUnlockSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &DroneDeliveryUnlockSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
