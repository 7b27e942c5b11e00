/*
 * Forwards a pool's operations to the engine's transform and scene object, and ends a spawn by
 * returning the instance to the pool that made or adopted it through setPoolReference.
 */
#include "core/pools/PooledSceneObject.h"

#include "core/pools/IPool.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::Pools {

void PooledSceneObject::Despawn() {
    // Checked first, so a failed call leaves the object active.
    if (!_poolReference) throw Engine::InvalidOperationError("PooledSceneObject has no pool to return to");
    // Pool<T>::Put runs OnDespawned and the reparenting, so both see an inactive object.
    setActive(false);
    _poolReference->Put(this);
}

void PooledSceneObject::SetParent(Engine::Transform* newParent) { transform()->SetParent(newParent, true); }

void PooledSceneObject::SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation) {
    transform()->SetPositionAndRotation(position, rotation);
}

void PooledSceneObject::SetLocalScale(Engine::Vector3 scale) { transform()->setLocalScale(scale); }

bool PooledSceneObject::active() const { return sceneObject()->activeSelf(); }

void PooledSceneObject::setActive(bool value) { sceneObject()->SetActive(value); }

} // namespace Vellgate::Core::Pools
