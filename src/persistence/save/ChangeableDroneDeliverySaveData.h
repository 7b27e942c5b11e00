#pragma once
// The drone delivery's crates. SetLootTable keeps one opened flag per crate.

#include "persistence/ChangeableData.h"
#include "persistence/save/DroneDeliverySerializedData.h"

#include <optional>
#include <vector>

namespace Vellgate::Persistence::Save {

class ChangeableDroneDeliverySaveData final : public ChangeableData<DroneDeliverySerializedData> {
public:
    Engine::DateTime droneDeliveryExpireTime() const { return _data->droneDeliveryExpireTime; }
    void setDroneDeliveryExpireTime(Engine::DateTime value) { _data->droneDeliveryExpireTime = value; }
    const std::vector<RewardItem>& droneDeliveryLootTable() const { return _data->droneDeliveryLootTable; }
    // One flag per crate, always set (see DroneDeliverySerializedData).
    std::vector<std::optional<bool>>& openedDroneDeliveries() { return _data->openedDroneDeliveries; }
    bool droneDeliveryTabSeenAfterUnlock() const { return _data->droneDeliveryTabSeenAfterUnlock; }
    void setDroneDeliveryTabSeenAfterUnlock(bool value) { _data->droneDeliveryTabSeenAfterUnlock = value; }
    bool crateShufflingSeenForCurrentLoot() const { return _data->crateShufflingSeenForCurrentLoot; }
    void setCrateShufflingSeenForCurrentLoot(bool value) { _data->crateShufflingSeenForCurrentLoot = value; }

    // Stores the table and its expiry and closes every crate.
    void SetLootTable(std::vector<RewardItem> lootTable, Engine::DateTime expireTime);
};

} // namespace Vellgate::Persistence::Save
