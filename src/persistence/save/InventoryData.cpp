/*
 * Describes the two count maps, the shield charges and the set of new item ids to the type
 * builder, one Field call for each.
 */
#include "persistence/save/InventoryData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void InventoryData::Reflect(Engine::TypeBuilder<InventoryData>& t) {
    t.Name("InventoryData")
        .Field("currencies", &InventoryData::currencies)
        .Field("ownedItems", &InventoryData::ownedItems)
        .Field("shieldCharges", &InventoryData::shieldCharges)
        .Field("newItems", &InventoryData::newItems);
}

} // namespace Vellgate::Persistence::Save
