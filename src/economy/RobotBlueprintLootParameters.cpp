/*
 * Registers the robot blueprint reward for reflection as a currency reward with two more fields,
 * its detailed name and its drone delivery placement.
 */
#include "economy/RobotBlueprintLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RobotBlueprintLootParameters::Reflect(Engine::TypeBuilder<RobotBlueprintLootParameters>& t) {
    t.Name("RobotBlueprintLootParameters")
        .Base<CurrencyLootParameters>()
        .Field("_detailedName", &RobotBlueprintLootParameters::_detailedName)
        .Field("_droneDeliveryTransformSetup", &RobotBlueprintLootParameters::_droneDeliveryTransformSetup);
}

} // namespace Vellgate::Economy
