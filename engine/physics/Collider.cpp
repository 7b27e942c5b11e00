#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Collider::Collider(const Collider& other)
    : Behaviour(other), _center(other._center), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    if (_world) _world->RemoveCollider(*this);
}

int Collider::layer() const { return sceneObject() ? sceneObject()->layer() : 0; }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const PhysicsShape shape = worldShape();
    if (shape.Contains(position)) return position;
    Vector3 point{0.0f}, normal{0.0f};
    shape.ContactAt(position, Vector3{0.0f, 0.0f, 1.0f}, 0.0f, point, normal);
    return point;
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::active()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(*this);
}

} // namespace Engine
