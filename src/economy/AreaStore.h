#pragma once
// All level areas' presentation data.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class AreaData;

class AreaStore {
public:
    std::vector<AreaData*> _areas;

    // The first area (in list order) whose world holds every bit of world
    // and whose zone every bit of zone; null when none does.
    AreaData* GetAreaData(Level::LevelWorld world, Level::LevelZone zone) const;

    static void Reflect(Engine::TypeBuilder<AreaStore>& t);
};

} // namespace Vellgate::Economy
