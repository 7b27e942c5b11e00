#pragma once
// What the runner can touch: a pooled scene component with a model part
// (modelContainer) and the contact entry point. The typed layer
// (InteractableObject<T>) carries each pickup class's events, pool and
// reaction; this base only answers for objects outside it.
//
// Rotate turns the object's local rotation by q; active is the object's
// own flag, not its effective state in the hierarchy.
//
// Fails: OnPlayerCollision on an object outside the typed layer throws
// NotSupportedError.

#include "core/pools/PooledSceneObject.h"

namespace Vellgate::Interactables {

class InteractableObjectBase : public Core::Pools::PooledSceneObject {
public:
    InteractableObjectBase() = default;
    InteractableObjectBase(const InteractableObjectBase& other) = default;

    // The moving or animated part; the object's own transform by default.
    virtual Engine::Transform* modelContainer() const { return transform(); }
    virtual void OnPlayerCollision(Engine::Transform* player);
    virtual void Rotate(Engine::Quaternion relativeRotation);
};

} // namespace Vellgate::Interactables
