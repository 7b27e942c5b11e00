/*
 * Registers the coin reward's name and its two drone delivery transforms by field name, on top of
 * what the currency reward base registers; the payout itself is inherited.
 */
#include "economy/CoinLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void CoinLootParameters::Reflect(Engine::TypeBuilder<CoinLootParameters>& t) {
    t.Name("CoinLootParameters")
        .Base<CurrencyLootParameters>()
        .Field("_detailedName", &CoinLootParameters::_detailedName)
        .Field("_droneDeliveryRewardTransformSetup", &CoinLootParameters::_droneDeliveryRewardTransformSetup)
        .Field("_droneDeliveryRewardCelebrationTransformSetup",
               &CoinLootParameters::_droneDeliveryRewardCelebrationTransformSetup);
}

} // namespace Vellgate::Economy
