/*
 * Moves an upright capsule by sweeping it to the nearest contact and sliding on along the surface.
 * Move asks the world for nearby colliders, filters them with Blocks and lets Sweep find how far
 * the capsule gets against each; Sweep in turn advances by the clearance Gap measures. The
 * displacement is summed in a local and written to the transform once at the end, so contact
 * callbacks run while the object still stands where it started.
 */
#include "engine/physics/CharacterController.h"

#include "engine/base/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A clearance within this much of the skin width counts as contact, so a sweep ends instead of
// creeping ever closer.
constexpr float GapTolerance = 1e-4f;
constexpr int MaxAdvanceSteps = 64;

// Clearance between the capsule's surface and other's, and the direction
// from other towards the capsule.
float Gap(const PhysicsShape& capsule, const PhysicsShape& other, Vector3& normal, Vector3& point) {
    Vector3 onCapsule{0.0f}, onOther{0.0f};
    const float core = PhysicsShape::ClosestCorePoints(capsule, other, onCapsule, onOther);
    // With the cores this close, dividing by their distance would give no dependable direction.
    if (core > 1e-6f) {
        normal = (onCapsule - onOther) / core;
    } else {
        // The core reaches into the other shape: take the way out of it.
        Vector3 surface{0.0f};
        other.ContactAt(onCapsule, Vector3{0.0f, -1.0f, 0.0f}, 0.0f, surface, normal);
    }
    // onOther lies on the other shape's core, so its radius is added to reach the surface.
    point = onOther + normal * other.radius;
    // Negative when the surfaces overlap: cores 0.9 apart with radii of 0.5 each give -0.1.
    return core - capsule.radius - other.radius;
}

// Works on a copy, so places along the path can be tried without touching the transform.
PhysicsShape Shifted(PhysicsShape shape, Vector3 by) {
    shape.a += by;
    shape.b += by;
    return shape;
}

} // namespace

// Copies the settings only: the ground state, the last flags, the hit callback and the scratch
// list start fresh.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other), _radius(other._radius), _height(other._height), _skinWidth(other._skinWidth),
      _slopeLimit(other._slopeLimit) {}

void CharacterController::setRadius(float value) {
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    _radius = value;
    ShapeChanged();
}

void CharacterController::setHeight(float value) {
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    _height = value;
    ShapeChanged();
}

void CharacterController::setSkinWidth(float value) {
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    // No ShapeChanged() here, since worldShape() does not read the skin width; the same holds for
    // the slope limit.
    _skinWidth = value;
}

void CharacterController::setSlopeLimit(float value) {
    if (!(value >= 0.0f && value <= 90.0f)) throw ArgumentOutOfRangeError("value");
    _slopeLimit = value;
}

PhysicsShape CharacterController::worldShape() const {
    const Transform* t = transform();
    const Vector3 s = glm::abs(t->lossyScale());
    const float radius = _radius * std::max(s.x, s.z);
    const float half = std::max(0.0f, _height * s.y * 0.5f - radius);
    // The transform's rotation is left out of both the offset and the axis, so the capsule stays
    // upright however the object turns.
    const Vector3 c = t->position() + center() * s;
    if (half <= 0.0f) return PhysicsShape::Sphere(c, radius);
    return PhysicsShape::Capsule(c - Vector3{0.0f, half, 0.0f}, c + Vector3{0.0f, half, 0.0f}, radius);
}

bool CharacterController::Blocks(const Collider& other) const {
    if (&other == this || other.isTrigger() || !other.alive()) return false;
    if (other.sceneObject() == sceneObject()) return false;
    const PhysicsWorld* w = world();
    // The mask holds one bit per layer: the shift brings the other collider's bit to the lowest
    // place, and 1 means the two layers collide.
    return !w || ((w->CollisionMask(layer()) >> other.layer()) & 1u);
}

bool CharacterController::Sweep(const PhysicsShape& shape, const Collider& other, Vector3 dir, float distance,
                                float& travel, Vector3& normal, Vector3& point) const {
    const PhysicsShape target = other.worldShape();
    float t = 0.0f;
    // Conservative advancement: the clearance to a convex shape shrinks no
    // faster than the capsule moves, so stepping by it never passes through.
    for (int i = 0; i < MaxAdvanceSteps; ++i) {
        // Taking the skin width off here makes the capsule stop that far short: surfaces 1.0
        // apart, met head-on with the default 0.08, allow 0.92 of travel.
        const float gap = Gap(Shifted(shape, dir * t), target, normal, point) - _skinWidth;
        // Positive when heading into the other shape: 1 when dir is exactly opposite to the
        // normal, 0 when moving along the surface.
        const float approach = -glm::dot(dir, normal);
        if (gap <= GapTolerance) {
            // Resting against it: only a move into it is stopped. Moving
            // along or away, the clearance never shrinks again.
            if (approach <= 1e-5f) return false;
            // A negative gap pulls the stopping place back, but never behind the start of the
            // sweep.
            travel = std::max(0.0f, t + std::min(0.0f, gap));
            return true;
        }
        if (approach <= 0.0f) return false;
        t += gap;
        // The clear stretch already reaches past the end of the move, so nothing is met within it.
        if (t > distance) return false;
    }
    return false;
}

CollisionFlags CharacterController::Move(Vector3 delta) {
    _collisionFlags = CollisionFlags::None;
    if (!isActiveAndEnabled()) return _collisionFlags;
    _isGrounded = false;
    Transform* t = transform();
    PhysicsWorld* w = world();
    // Turns the slope limit into a bound on the normal's y: 45 degrees gives about 0.707, and a
    // contact at or above that is ground.
    const float groundY = std::cos(glm::radians(_slopeLimit));
    Vector3 moved{0.0f};
    Vector3 remaining = delta;
    const Vector3 wanted = delta;
    for (int slide = 0; slide <= MaxSlides; ++slide) {
        const float length = glm::length(remaining);
        // Stops once the motion is used up, and on a NaN length too, before the division below.
        if (!(length > 1e-6f)) break;
        const Vector3 dir = remaining / length;
        // The transform has not moved yet, so the ground gained by earlier slides is added here.
        const PhysicsShape shape = Shifted(worldShape(), moved);
        float best = length;
        Collider* hitCollider = nullptr;
        Vector3 hitNormal{0.0f}, hitPoint{0.0f};
        if (w) {
            // Only what the swept capsule's box reaches can be met.
            Bounds reach = shape.WorldBounds();
            Bounds end = reach;
            end.center += dir * length;
            reach.Encapsulate(end);
            // The sweep stops a skin width short of contact, so colliders that far beyond the
            // capsule's path have to be found too.
            reach.Expand(2.0f * (_skinWidth + GapTolerance));
            w->CollidersNear(reach, _nearby);
            for (Collider* c : _nearby) {
                if (!Blocks(*c) || !reach.Intersects(c->bounds())) continue;
                float travel = 0.0f;
                Vector3 n{0.0f}, p{0.0f};
                // Passing best as the limit means later colliders are searched no further than the
                // nearest hit so far.
                if (!Sweep(shape, *c, dir, best, travel, n, p)) continue;
                // A hit at exactly the full length is not below best, so the first hit is accepted
                // by the second test; on a tie the earlier collider stays.
                if (travel < best || !hitCollider) {
                    best = travel;
                    hitCollider = c;
                    hitNormal = n;
                    hitPoint = p;
                }
            }
        }
        moved += dir * best;
        if (!hitCollider) break;
        if (hitNormal.y >= groundY) {
            _collisionFlags = _collisionFlags | CollisionFlags::Below;
        } else if (hitNormal.y <= -groundY) {
            _collisionFlags = _collisionFlags | CollisionFlags::Above;
        } else {
            _collisionFlags = _collisionFlags | CollisionFlags::Sides;
        }
        if (onControllerColliderHit) {
            ControllerColliderHit hit;
            hit.collider = hitCollider;
            hit.point = hitPoint;
            hit.normal = hitNormal;
            hit.moveDirection = dir;
            onControllerColliderHit(hit);
        }
        // slide runs from 0 to 4, so up to five sweeps are made with at most four slides between
        // them; the last contact is still flagged and reported.
        if (slide == MaxSlides) break;
        remaining = dir * (length - best);
        // Removes the part pointing into the surface: (1, -1, 0) left over on a floor with normal
        // (0, 1, 0) becomes (1, 0, 0).
        remaining -= hitNormal * glm::dot(remaining, hitNormal);
        // Never slide back against the motion asked for.
        if (glm::dot(remaining, wanted) < 0.0f) break;
    }
    t->setPosition(t->position() + moved);
    // The flags gather all contacts of the move, so ground touched early counts even if the last
    // contact was a wall.
    _isGrounded = HasFlag(_collisionFlags, CollisionFlags::Below);
    return _collisionFlags;
}

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Name("CharacterController")
        .Base<Collider>()
        .Field("_radius", &CharacterController::_radius)
        .Field("_height", &CharacterController::_height)
        .Field("_skinWidth", &CharacterController::_skinWidth)
        .Field("_slopeLimit", &CharacterController::_slopeLimit);
}

} // namespace Engine
