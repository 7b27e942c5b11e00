/*
 * Reflects the two sets under literal field names, which stay as they are when a member is
 * renamed.
 */
#include "persistence/save/AreaSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void AreaSaveData::Reflect(Engine::TypeBuilder<AreaSaveData>& t) {
    t.Name("AreaSaveData")
        .Field("visitedAreas", &AreaSaveData::visitedAreas)
        .Field("visitedWorlds", &AreaSaveData::visitedWorlds);
}

} // namespace Vellgate::Persistence::Save
