/*
 * Reads and writes the end time and the reward flags in place. Changing the end time does not
 * clear the flags.
 */
#pragma once
// The daily surprise's rewards and end time.

#include "persistence/ChangeableData.h"
#include "persistence/save/DailySurpriseSerializedData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableDailySurpriseData final : public ChangeableData<DailySurpriseSerializedData> {
public:
    std::optional<Engine::DateTime> endTime() const { return _data->endTime; }
    void setEndTime(std::optional<Engine::DateTime> value) { _data->endTime = std::move(value); }
    // There is no setter for the map, so entries are added, changed and cleared through this
    // reference.
    Engine::OrderedMap<std::string, bool>& completedRewards() { return _data->completedRewards; }
};

} // namespace Vellgate::Persistence::Save
