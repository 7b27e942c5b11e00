/*
 * Registers the blueprint reward with the reflection system on top of CurrencyLootParameters,
 * whose payout it inherits without adding any logic of its own here.
 */
#include "economy/UpgradeBlueprintLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void UpgradeBlueprintLootParameters::Reflect(Engine::TypeBuilder<UpgradeBlueprintLootParameters>& t) {
    t.Name("UpgradeBlueprintLootParameters")
        .Base<CurrencyLootParameters>()
        .Field("_detailedName", &UpgradeBlueprintLootParameters::_detailedName)
        .Field("_droneDeliveryTransformSetup", &UpgradeBlueprintLootParameters::_droneDeliveryTransformSetup);
}

} // namespace Vellgate::Economy
