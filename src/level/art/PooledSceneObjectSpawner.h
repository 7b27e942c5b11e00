#pragma once
// The plain pooled spawner designers place: spawns its _template as it is.

#include "level/art/PooledSceneObjectSpawnerBase.h"

namespace Vellgate::Level::Art {

class PooledSceneObjectSpawner : public PooledSceneObjectSpawnerBase {
public:
    PooledSceneObjectSpawner() = default;
    PooledSceneObjectSpawner(const PooledSceneObjectSpawner&) = default;

    Core::Pools::PooledSceneObject* pooledObjectTemplate() const override { return _template; }
    void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) override { _template = value; }

    Core::Pools::PooledSceneObject* _template = nullptr;

    static void Reflect(Engine::TypeBuilder<PooledSceneObjectSpawner>& t);
};

} // namespace Vellgate::Level::Art
