#pragma once
// Robot levels (user-data key "robotData"); the map is null while no robot has a state.

#include "engine/base/OrderedMap.h"
#include "persistence/save/RobotState.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct RobotSaveData {
    std::optional<Engine::OrderedMap<std::string, RobotState>> robots;

    static void Reflect(Engine::TypeBuilder<RobotSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
