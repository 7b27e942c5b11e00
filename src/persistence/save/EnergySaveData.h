/*
 * Plain energy state without logic; a new record has no end time, no payout done and no capacity
 * entries.
 */
#pragma once
// Energy regeneration and capacity boosts (user-data key "energySaveData").

#include "economy/records/EnergyCapacityInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct EnergySaveData {
    // Empty means that no end time is recorded, which needs no reserved DateTime value.
    std::optional<Engine::DateTime> regenerateEndTime;
    bool isFirstTimePayoutDone = false;
    Engine::OrderedMap<std::string, Economy::EnergyCapacityInfo> energyCapacity;

    static void Reflect(Engine::TypeBuilder<EnergySaveData>& t);
};

} // namespace Vellgate::Persistence::Save
