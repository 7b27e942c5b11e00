/*
 * Exposes the regeneration end time, the first-payout flag and the boost map of the current
 * record. Nothing is computed here: no time is compared with the clock and no boost is removed
 * when it ends, so callers do both.
 */
#pragma once
// Energy regeneration and the capacity boosts (energyCapacityBoosts is the
// stored energyCapacity map).

#include "persistence/ChangeableData.h"
#include "persistence/save/EnergySaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableEnergySaveData final : public ChangeableData<EnergySaveData> {
public:
    // Empty when no end time is stored, so test it before reading the value.
    std::optional<Engine::DateTime> regenerateEndTime() const { return _data->regenerateEndTime; }
    void setRegenerateEndTime(std::optional<Engine::DateTime> value) { _data->regenerateEndTime = std::move(value); }
    bool isFirstTimePayoutDone() const { return _data->isFirstTimePayoutDone; }
    void setIsFirstTimePayoutDone(bool value) { _data->isFirstTimePayoutDone = std::move(value); }
    Engine::OrderedMap<std::string, Economy::EnergyCapacityInfo>& energyCapacityBoosts() {
        return _data->energyCapacity;
    }
};

} // namespace Vellgate::Persistence::Save
