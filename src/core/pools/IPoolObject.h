#pragma once
// A pooled instance: the component a pool hands out and takes back. The
// pool drives it only through these operations; Despawn must end in the
// pool's Put (preloading relies on it).

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Core::Pools {

class IPool;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual Engine::Transform* transform() const = 0;
    virtual IPool* poolReference() const = 0;
    virtual void setPoolReference(IPool* pool) = 0;
    virtual void Despawn() = 0;
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
    virtual void OnCreated() = 0;
    virtual void SetParent(Engine::Transform* newParent) = 0;
    virtual void SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    virtual void SetLocalScale(Engine::Vector3 scale) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
};

} // namespace Vellgate::Core::Pools
