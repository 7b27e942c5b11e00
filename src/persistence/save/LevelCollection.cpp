/*
 * Describes the world, the zone and the skyplate flag to the type builder, each name bound to the
 * member holding it.
 */
#include "persistence/save/LevelCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void LevelCollection::Reflect(Engine::TypeBuilder<LevelCollection>& t) {
    t.Name("LevelCollection")
        .Field("world", &LevelCollection::world)
        .Field("zone", &LevelCollection::zone)
        .Field("skyplateActive", &LevelCollection::skyplateActive);
}

} // namespace Vellgate::Persistence::Save
