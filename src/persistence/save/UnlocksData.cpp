/*
 * Describes the unlock record only; the starting zones come from the struct's member initializers,
 * so a changed default doesn't touch this code.
 */
#include "persistence/save/UnlocksData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void UnlocksData::Reflect(Engine::TypeBuilder<UnlocksData>& t) {
    t.Name("UnlocksData")
        .Field("unlocks", &UnlocksData::unlocks)
        .Field("unlockedLevelWorlds", &UnlocksData::unlockedLevelWorlds)
        .Field("unlockedZonesByWorld", &UnlocksData::unlockedZonesByWorld);
}

} // namespace Vellgate::Persistence::Save
