#pragma once
// Drone-delivery crates (user-data key "droneDelivery"). openedDroneDeliveries
// holds one flag per crate; its elements are optional only because a
// vector of bool has no addressable elements for the type registry (they
// are always set and stored as true/false).

#include "engine/base/DateTime.h"
#include "persistence/save/RewardItem.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct DroneDeliverySerializedData {
    Engine::DateTime droneDeliveryExpireTime = Engine::DateTime::MinValue;
    std::vector<RewardItem> droneDeliveryLootTable;
    std::vector<std::optional<bool>> openedDroneDeliveries;
    bool crateShufflingSeenForCurrentLoot = false;
    bool droneDeliveryTabSeenAfterUnlock = false;

    static void Reflect(Engine::TypeBuilder<DroneDeliverySerializedData>& t);
};

} // namespace Vellgate::Persistence::Save
