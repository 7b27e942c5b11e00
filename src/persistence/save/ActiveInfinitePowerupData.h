#pragma once
// Infinite powerups and their UTC end times (user-data key
// "activeInfinitePowerupData"). The map is never null, so a written file
// always holds the key.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct ActiveInfinitePowerupData {
    Engine::OrderedMap<std::string, Engine::DateTime> activeInfinitePowerups;

    static void Reflect(Engine::TypeBuilder<ActiveInfinitePowerupData>& t);
};

} // namespace Vellgate::Persistence::Save
