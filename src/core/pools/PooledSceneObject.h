#pragma once
// The default pooled component: a behaviour whose Despawn deactivates its
// object and puts it back into its pool. The three hooks do nothing here;
// pickups, chunks and spawners override them to reset their own state
// (OnSpawned is where a recycled instance becomes fresh).
//
// SetParent keeps the world placement; SetPositionAndRotation is in world
// space; SetLocalScale is local.
//
// Fails: Despawn without a pool throws InvalidOperationError.

#include "core/pools/IPoolObject.h"
#include "engine/scene/Behaviour.h"

namespace Vellgate::Core::Pools {

class PooledSceneObject : public Engine::Behaviour, public IPoolObject {
public:
    PooledSceneObject() = default;
    PooledSceneObject(const PooledSceneObject& other) = default;

    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    IPool* poolReference() const override { return _poolReference; }
    void setPoolReference(IPool* pool) override { _poolReference = pool; }
    void Despawn() override;
    void OnSpawned() override {}
    void OnDespawned() override {}
    void OnCreated() override {}
    void SetParent(Engine::Transform* newParent) override;
    void SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation) override;
    void SetLocalScale(Engine::Vector3 scale) override;
    bool active() const override;
    void setActive(bool value) override;

private:
    IPool* _poolReference = nullptr;
};

} // namespace Vellgate::Core::Pools
