/*
 * Describes the plain spawner: its template is the one field added to those of the base, which
 * does all the spawning.
 */
#include "level/art/PooledSceneObjectSpawner.h"

#include "core/pools/PooledSceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void PooledSceneObjectSpawner::Reflect(Engine::TypeBuilder<PooledSceneObjectSpawner>& t) {
    t.Name("PooledSceneObjectSpawner")
        .Base<PooledSceneObjectSpawnerBase>()
        .Field("_template", &PooledSceneObjectSpawner::_template);
}

} // namespace Vellgate::Level::Art
