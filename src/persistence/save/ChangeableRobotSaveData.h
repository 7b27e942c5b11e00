#pragma once
// The robot service's view of its record; the map is null while no robot has a
// state.

#include "persistence/ChangeableData.h"
#include "persistence/save/RobotSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableRobotSaveData final : public ChangeableData<RobotSaveData> {
public:
    std::optional<Engine::OrderedMap<std::string, RobotState>>& robots() { return _data->robots; }
    void setRobots(std::optional<Engine::OrderedMap<std::string, RobotState>> value) {
        _data->robots = std::move(value);
    }
};

} // namespace Vellgate::Persistence::Save
