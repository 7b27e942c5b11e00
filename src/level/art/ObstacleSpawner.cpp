/*
 * Extends the pooled spawn with a step that hands the spawner's group to the obstacle.
 */
#include "level/art/ObstacleSpawner.h"

#include "core/pools/IPoolObject.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/Obstacle.h"

namespace Vellgate::Level::Art {

void ObstacleSpawner::SpawnInternal(int nestedLevel, int maxNestedLevel) {
    // The base goes first: it places the instance under this spawner, where the search below
    // looks.
    PooledSceneObjectSpawnerBase::SpawnInternal(nestedLevel, maxNestedLevel);
    if (!poolObjectInstance()) return;
    // Set on each spawn, even to None, since a reused obstacle may still hold another spawner's
    // group.
    if (auto* obstacle = sceneObject()->GetComponentInChildren<Interactables::Obstacle>(true))
        obstacle->setObjectGroup(_objectGroup);
}

void ObstacleSpawner::Reflect(Engine::TypeBuilder<ObstacleSpawner>& t) {
    t.Name("ObstacleSpawner")
        .Base<PooledSceneObjectSpawnerBase>()
        .Field("_obstacleTemplate", &ObstacleSpawner::_obstacleTemplate)
        .Field("_objectGroup", &ObstacleSpawner::_objectGroup);
}

} // namespace Vellgate::Level::Art
