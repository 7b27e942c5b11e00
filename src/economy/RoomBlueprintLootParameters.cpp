/*
 * Registers the room blueprint reward for reflection as a currency reward, adding its detailed
 * name and the one placement used for both delivery views.
 */
#include "economy/RoomBlueprintLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RoomBlueprintLootParameters::Reflect(Engine::TypeBuilder<RoomBlueprintLootParameters>& t) {
    t.Name("RoomBlueprintLootParameters")
        .Base<CurrencyLootParameters>()
        .Field("_detailedName", &RoomBlueprintLootParameters::_detailedName)
        .Field("_droneDeliveryTransformSetup", &RoomBlueprintLootParameters::_droneDeliveryTransformSetup);
}

} // namespace Vellgate::Economy
