/*
 * Makes the drone-delivery record known to the type registry.
 */
#include "persistence/save/DroneDeliverySerializedData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// Names and member pointers are paired by hand, so a member added to the struct stays unknown to
// the registry until it gets a line here. Field types follow from the pointers.
void DroneDeliverySerializedData::Reflect(Engine::TypeBuilder<DroneDeliverySerializedData>& t) {
    t.Name("DroneDeliverySerializedData")
        .Field("droneDeliveryExpireTime", &DroneDeliverySerializedData::droneDeliveryExpireTime)
        .Field("droneDeliveryLootTable", &DroneDeliverySerializedData::droneDeliveryLootTable)
        .Field("openedDroneDeliveries", &DroneDeliverySerializedData::openedDroneDeliveries)
        .Field("crateShufflingSeenForCurrentLoot", &DroneDeliverySerializedData::crateShufflingSeenForCurrentLoot)
        .Field("droneDeliveryTabSeenAfterUnlock", &DroneDeliverySerializedData::droneDeliveryTabSeenAfterUnlock);
}

} // namespace Vellgate::Persistence::Save
