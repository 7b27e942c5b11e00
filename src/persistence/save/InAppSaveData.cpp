/*
 * Describes the purchase history map and the three purchase counters to the type builder, pairing
 * each name with its member. A new member needs its own Field call here.
 */
#include "persistence/save/InAppSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void InAppSaveData::Reflect(Engine::TypeBuilder<InAppSaveData>& t) {
    t.Name("InAppSaveData")
        .Field("purchaseHistory", &InAppSaveData::purchaseHistory)
        .Field("consumablePurchaseCount", &InAppSaveData::consumablePurchaseCount)
        .Field("nonConsumablePurchaseCount", &InAppSaveData::nonConsumablePurchaseCount)
        .Field("restoredPurchaseCount", &InAppSaveData::restoredPurchaseCount);
}

} // namespace Vellgate::Persistence::Save
