#pragma once
// Visited worlds and areas (user-data key "areaSaveData"); an area is written
// "<world>-<zone>".

#include "engine/base/OrderedSet.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct AreaSaveData {
    Engine::OrderedSet<std::string> visitedAreas;
    Engine::OrderedSet<std::string> visitedWorlds;

    static void Reflect(Engine::TypeBuilder<AreaSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
