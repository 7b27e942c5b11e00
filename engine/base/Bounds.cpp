/*
 * Answers containment, overlap, distance and ray queries on an axis-aligned box held as a center
 * and half-sizes. Edits that move a corner convert to minimum and maximum corners and back through
 * one setter, while queries work from the corners and leave the box unchanged.
 */
#include "engine/base/Bounds.h"

#include "engine/base/VectorUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void Bounds::setMin(Vector3 value) { SetMinMax(value, max()); }
void Bounds::setMax(Vector3 value) { SetMinMax(min(), value); }

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Center is derived from the new extents, so this must come first.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// Growing a box spanning 0 to 2 on an axis to reach 5 gives center 2.5 and extent 2.5.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Min(min(), point), Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

// The amount is added to the full size, so each face moves by half of it.
void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }
void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }

// A point inside is its own closest point, giving 0.
float Bounds::SqrDistance(Vector3 point) const { return SqrMagnitude(point - ClosestPoint(point)); }

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
    // Unit length makes the slab parameters distances. For a box from -1 to 1 and a ray from (-5,
    // 0, 0) along (2, 0, 0), x gives 4 and 6, so distance is 4.
    Vector3 dir = Normalized(direction);
    if (dir == Vec3::Zero) return false;

    // Slab test: intersect the ray's parameter interval with each axis's
    // [min, max] band; an axis the ray runs parallel to must already hold
    // the origin.
    Vector3 lo = min(), hi = max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        // A ray heading in the negative direction meets the upper face first.
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;
    // An origin inside the box has a negative tNear and reports 0; on a miss, distance is left
    // untouched.
    distance = std::max(tNear, 0.0f);
    return true;
}

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction) const {
    float ignored = 0.0f;
    return IntersectRay(origin, direction, ignored);
}

} // namespace Engine
