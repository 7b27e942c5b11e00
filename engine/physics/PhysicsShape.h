#pragma once
// A collider's placement in world space, reduced to a core and a radius:
// a sphere is a point with a radius, a capsule a segment with a radius, a
// box an oriented box with none. Every overlap and cast works on that form,
// so a sphere cast is a ray against the shape grown by the cast's radius.
//
// The functions are pure and deterministic (no state, no allocation).

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

namespace Engine {

struct PhysicsShape {
    enum class Kind { Point, Segment, Box };

    Kind kind = Kind::Point;
    Vector3 a{0.0f};                             // point, segment start, or box centre
    Vector3 b{0.0f};                             // segment end
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f}; // box orientation
    Vector3 halfExtents{0.0f};                   // box
    float radius = 0.0f;                         // point and segment

    static PhysicsShape Sphere(Vector3 center, float radius);
    static PhysicsShape Capsule(Vector3 point0, Vector3 point1, float radius);
    static PhysicsShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);

    // The nearest point of the core (the point, segment or solid box) to p.
    Vector3 ClosestPointOnCore(Vector3 p) const;
    // Distance from p to the core; 0 inside a box.
    float CoreDistance(Vector3 p) const;
    // Whether p lies in the shape (surface included).
    bool Contains(Vector3 p, float inflate = 0.0f) const;
    // Whether p lies strictly inside the shape (its surface excluded).
    bool ContainsInterior(Vector3 p) const;

    // Touching counts as overlapping.
    static bool Overlap(const PhysicsShape& x, const PhysicsShape& y);

    // The nearest points of the cores of x (a point or a segment) and y (any
    // kind) and the distance between them; 0 when x's core reaches into a
    // box. Radii are left to the caller.
    static float ClosestCorePoints(const PhysicsShape& x, const PhysicsShape& y, Vector3& onX, Vector3& onY);

    // The world-space box holding the whole shape.
    Bounds WorldBounds() const;

    // The distance along a unit direction at which a sphere of radius
    // inflate starting at origin first touches the shape, within
    // maxDistance; 0 when it starts touching or inside. A ray (inflate 0)
    // that starts strictly inside never meets the shape, so a ray from
    // within a body looks past it; one starting on the surface reports 0.
    // False: no contact.
    bool Cast(Vector3 origin, Vector3 direction, float maxDistance, float inflate, float& distance) const;
    // Where a cast that reached distance touches the shape, and the surface
    // normal there (pointing out of the shape, towards the cast).
    void ContactAt(Vector3 castCenter, Vector3 direction, float inflate, Vector3& point, Vector3& normal) const;
};

} // namespace Engine
