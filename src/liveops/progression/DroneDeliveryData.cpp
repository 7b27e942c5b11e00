/*
 * Lists the drone delivery's six tuning values to the type builder, each as a literal name paired
 * with a member pointer.
 */
#include "liveops/progression/DroneDeliveryData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

void DroneDeliveryData::Reflect(Engine::TypeBuilder<DroneDeliveryData>& t) {
    // The names are string literals, so renaming a member does not change the name its value is
    // described under.
    t.Name("DroneDeliveryData")
        .Field("gridWidth", &DroneDeliveryData::gridWidth)
        .Field("gridHeight", &DroneDeliveryData::gridHeight)
        .Field("minimumRequiredRunTimeForHammerSpawn", &DroneDeliveryData::minimumRequiredRunTimeForHammerSpawn)
        .Field("requiredRunTimeIncrease", &DroneDeliveryData::requiredRunTimeIncrease)
        .Field("requiredRunTimeIncreasePerHammer", &DroneDeliveryData::requiredRunTimeIncreasePerHammer)
        .Field("maxHammerSpawnsAtOneTime", &DroneDeliveryData::maxHammerSpawnsAtOneTime);
}

} // namespace Vellgate::LiveOps::Progression
