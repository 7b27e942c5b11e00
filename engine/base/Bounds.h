#pragma once
// An axis-aligned box in world space, stored as centre and extents (half
// the size). Contains, Intersects and ClosestPoint treat the faces as part
// of the box. Nothing here throws; negative extents are kept as given and
// make an empty box for the queries.

#include "engine/base/Math.h"

namespace Engine {

struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};

    constexpr Bounds() = default;
    // Note: takes the full size, as the usual API does, not the extents.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void setSize(Vector3 value) { extents = value * 0.5f; }
    // Moving one corner keeps the other where it was.
    void setMin(Vector3 value);
    void setMax(Vector3 value);
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box just enough to hold point (or other).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point; point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
    // Ray from origin along direction (any length but zero). On a hit,
    // distance is how far along the unit direction the box is entered, 0
    // when origin is inside. A zero direction never hits.
    bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;
    bool IntersectRay(Vector3 origin, Vector3 direction) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Engine
