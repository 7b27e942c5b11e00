/*
 * Replaces the crates, their opened flags and the expiry time together, so flags and crates match
 * in number.
 */
#include "persistence/save/ChangeableDroneDeliverySaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

void ChangeableDroneDeliverySaveData::SetLootTable(std::vector<RewardItem> lootTable, Engine::DateTime expireTime) {
    // Must run before the move, which takes the contents of lootTable; three crates give three
    // false flags.
    _data->openedDroneDeliveries.assign(lootTable.size(), false);
    _data->droneDeliveryLootTable = std::move(lootTable);
    _data->droneDeliveryExpireTime = expireTime;
}

} // namespace Vellgate::Persistence::Save
