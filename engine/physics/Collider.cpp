/*
 * Ties a collider's lifetime to the physics world it joined, and answers point and ray questions
 * about this one shape. The queries take the world shape anew on each call, so they follow the
 * transform without waiting for a physics step.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

// The copy starts outside any world: _world and _registration keep their defaults until it is
// enabled itself.
Collider::Collider(const Collider& other) : Behaviour(other), _center(other._center), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    // Without this the world would be left holding a pointer to a destroyed collider.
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

bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const {
    const float len = glm::length(direction);
    // The negated test catches NaN as well as zero; an infinite length would spoil the division
    // below.
    if (!(len > 1e-12f) || !std::isfinite(len))
        throw ArgumentError("Direction must be a non-zero vector.", "direction");
    // With unit length, distances are world lengths: directions (0, 0, 1) and (0, 0, 5) report the
    // same hit.
    const Vector3 dir = direction / len;
    const PhysicsShape shape = worldShape();
    float distance = 0.0f;
    if (!shape.Cast(origin, dir, maxDistance, 0.0f, distance)) return false;
    hit = RaycastHit{};
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    // A ray starting inside crosses no surface on entry, so the origin serves as the point and the
    // normal faces back along the ray.
    if (distance == 0.0f) {
        hit.point = origin;
        hit.normal = -dir;
    } else {
        shape.ContactAt(origin + dir * distance, dir, 0.0f, hit.point, hit.normal);
    }
    return true;
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::active()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    // Leaves the world it joined, not whichever one is active by now.
    if (_world) _world->RemoveCollider(*this);
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Name("Collider")
        .Base<Behaviour>()
        .Field("_center", &Collider::_center)
        .Field("_isTrigger", &Collider::_isTrigger);
}

} // namespace Engine
