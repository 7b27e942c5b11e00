/*
 * Finds a level area by its world and zone bits with a linear search.
 */
#include "economy/AreaStore.h"

#include "economy/AreaData.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

AreaData* AreaStore::GetAreaData(Level::LevelWorld world, Level::LevelZone zone) const {
    // Null list entries are skipped; a zero world or zone matches any area.
    for (AreaData* area : _areas)
        if (area && (area->world() & world) == world && (area->zone() & zone) == zone) return area;
    return nullptr;
}

void AreaStore::Reflect(Engine::TypeBuilder<AreaStore>& t) { t.Name("AreaStore").Field("_areas", &AreaStore::_areas); }

} // namespace Vellgate::Economy
