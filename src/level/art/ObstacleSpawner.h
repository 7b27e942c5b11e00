#pragma once
// Spawns a pooled obstacle template into its chunk like any pooled spawner
// and puts the first obstacle found below itself into the spawner's object
// group, so the group is demolished together. When nothing was spawned (no
// pool or no template) no group is given.

#include "interactables/ObjectGroup.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"

namespace Vellgate::Level::Art {

class ObstacleSpawner : public PooledSceneObjectSpawnerBase {
public:
    ObstacleSpawner() = default;
    ObstacleSpawner(const ObstacleSpawner&) = default;

    Core::Pools::PooledSceneObject* pooledObjectTemplate() const override { return _obstacleTemplate; }
    void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) override { _obstacleTemplate = value; }
    void SpawnInternal(int nestedLevel, int maxNestedLevel) override;

    Core::Pools::PooledSceneObject* _obstacleTemplate = nullptr;
    Interactables::ObjectGroup _objectGroup = Interactables::ObjectGroup::None;

    static void Reflect(Engine::TypeBuilder<ObstacleSpawner>& t);
};

} // namespace Vellgate::Level::Art
