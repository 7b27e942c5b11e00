#pragma once
// Base of the box, sphere and capsule colliders: a shape placed by the
// object's transform (centre in local space, sizes scaled by the lossy
// scale), on the object's layer, solid or a trigger.
//
// A collider takes part in queries and trigger contacts while it is active
// and enabled and a PhysicsWorld is active: it joins the world when it is
// enabled and leaves it when it is disabled or destroyed; leaving drops its
// trigger pairs without exit calls. Colliders enabled before the world was
// made are not seen by it (make the world first, as Runtime users do).
//
// colliderId() (the instance id) orders hits and trigger calls.
//
// Fails: negative sizes throw ArgumentOutOfRangeError naming the value.

#include "engine/base/Math.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    Vector3 center() const { return _center; }
    void setCenter(Vector3 value) {
        _center = value;
        ShapeChanged();
    }
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool value) { _isTrigger = value; }

    int colliderId() const { return instanceId(); }
    int layer() const;
    // The body on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // The world this collider is in, or null while disabled.
    PhysicsWorld* world() const { return _world; }

    virtual PhysicsShape worldShape() const = 0;
    // The point of the collider nearest to position (position itself inside).
    Vector3 ClosestPoint(Vector3 position) const;
    // A ray against this collider alone, whatever its layer, trigger flag or
    // enabled state; a ray starting inside hits at distance 0. Fails: a zero
    // direction throws ArgumentError("direction").
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const;
    // The world-space box holding the collider.
    Bounds bounds() const { return worldShape().WorldBounds(); }

    static void Reflect(TypeBuilder<Collider>& t);

    // Counts changes of any collider's own geometry (centre, sizes), as
    // Transform::placementVersion() counts placements: with both unchanged,
    // every world shape is what it was.
    static std::uint64_t shapeVersion() { return s_shapeVersion; }

protected:
    Collider() = default;
    Collider(const Collider& other);

    // Setters of anything worldShape() reads call it.
    static void ShapeChanged() { ++s_shapeVersion; }

    // Subclasses overriding these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 _center{0.0f};
    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    std::uint32_t _registration = 0;
    inline static std::uint64_t s_shapeVersion = 0;
};

} // namespace Engine
