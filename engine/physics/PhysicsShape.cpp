/*
 * Answers overlap, nearest-point and cast questions about spheres, capsules and oriented boxes,
 * mostly by measuring the distance to a core and comparing it with a radius; two boxes are tested
 * for a separating axis instead. The factories set up what the other methods rely on, such as a
 * unit rotation and non-negative half extents. Cast first settles starts that touch the shape,
 * then runs a ray against the grown shape; its distance gives the centre to pass to ContactAt.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr float Epsilon = 1e-8f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 d = b - a;
    const float dd = glm::dot(d, d);
    if (dd <= Epsilon) return a;
    // The clamp keeps the answer on the segment: with a at 0, b at 4 on z and p at z 6, the dot
    // product 24 over 16 gives 1.5, which becomes 1 and so returns b.
    return a + d * Clamp01(glm::dot(p - a, d) / dd);
}

// Closest points of two segments (after Ericson, Real-Time Collision
// Detection, 5.1.9); returns the squared distance.
float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3* on1 = nullptr,
                        Vector3* on2 = nullptr) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= Epsilon && e <= Epsilon) {
        s = t = 0.0f;
    } else if (a <= Epsilon) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Epsilon) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // This is the nearest parameter on the first segment to the second one's infinite
            // line. Parallel segments make the denominator zero and leave s free, so 0 is taken
            // and t is worked out from it.
            s = denom > Epsilon ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the range 0 to 1 the nearest point is an end of the second segment, so
            // s must be found again for that end; keeping the old s could overstate the distance.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Vector3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    if (on1) *on1 = c1;
    if (on2) *on2 = c2;
    const Vector3 diff = c1 - c2;
    return glm::dot(diff, diff);
}

// Slab test of a ray (or, with tMax 1, a segment) against an axis-aligned
// box centred on the origin; tEnter is clamped to 0 for a start inside.
bool RayLocalBox(Vector3 o, Vector3 d, Vector3 h, float tMax, float& tEnter) {
    float tMin = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < Epsilon) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        // A negative direction meets the positive face first: o 5, d -1 and h 1 give 6 and 4,
        // swapped to enter at 4 and leave at 6.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    tEnter = tMin;
    return true;
}

// Solves the quadratic for a unit-length d, which makes its leading factor 1. From z -5 along +z
// at a unit sphere on the origin, b is -5, cc 24 and disc 1, so t is 4.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    const Vector3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

// Takes the nearest of up to three hits: a sphere at each end and the side of the cylinder between
// them. The start should lie outside the capsule, which PhysicsShape::Cast ensures by testing
// Contains first.
bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, float& t) {
    float best = std::numeric_limits<float>::infinity();
    float h = 0.0f;
    if (RaySphere(o, d, a, r, h)) best = std::min(best, h);
    if (RaySphere(o, d, b, r, h)) best = std::min(best, h);
    const Vector3 axis = b - a;
    const float len = glm::length(axis);
    if (len > Epsilon) {
        const Vector3 u = axis / len;
        const Vector3 m = o - a;
        const Vector3 nPerp = d - u * glm::dot(d, u);
        const Vector3 mPerp = m - u * glm::dot(m, u);
        const float qa = glm::dot(nPerp, nPerp);
        if (qa > Epsilon) {
            const float qb = 2.0f * glm::dot(mPerp, nPerp);
            const float qc = glm::dot(mPerp, mPerp) - r * r;
            const float disc = qb * qb - 4.0f * qa * qc;
            if (disc >= 0.0f) {
                const float hit = (-qb - std::sqrt(disc)) / (2.0f * qa);
                // A negative root means the side lies behind the start or the start is within the
                // endless cylinder; the capsule can then be entered, if at all, through an end
                // sphere.
                if (hit >= 0.0f) {
                    const float s = glm::dot(m + d * hit, u);
                    if (s >= 0.0f && s <= len) best = std::min(best, hit);
                }
            }
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    return true;
}

// A ray against an axis-aligned box grown by r (a rounded box): the union of
// the box grown along each axis alone and the capsules round its edges.
bool RayLocalRoundedBox(Vector3 o, Vector3 d, Vector3 h, float r, float& t) {
    const float inf = std::numeric_limits<float>::infinity();
    float best = inf, hit = 0.0f;
    for (int i = 0; i < 3; ++i) {
        Vector3 grown = h;
        grown[i] += r;
        if (RayLocalBox(o, d, grown, inf, hit)) best = std::min(best, hit);
    }
    // The grown boxes leave gaps along the edges and corners; twelve capsules, four per axis, fill
    // them. For i 0 they run along x, at y and z of plus or minus the half extents.
    if (r > 0.0f) {
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            for (int sj = -1; sj <= 1; sj += 2)
                for (int sk = -1; sk <= 1; sk += 2) {
                    Vector3 p0{0.0f}, p1{0.0f};
                    p0[i] = -h[i];
                    p1[i] = h[i];
                    p0[j] = p1[j] = static_cast<float>(sj) * h[j];
                    p0[k] = p1[k] = static_cast<float>(sk) * h[k];
                    if (RayCapsule(o, d, p0, p1, r, hit)) best = std::min(best, hit);
                }
        }
    }
    if (best == inf) return false;
    t = best;
    return true;
}

// The conjugate undoes the rotation only while the quaternion has unit length, which Box sees to
// by normalising it.
Vector3 ToLocal(const PhysicsShape& box, Vector3 p) { return glm::conjugate(box.rotation) * (p - box.a); }

// Distance from a segment to a solid box: zero when the segment crosses it,
// otherwise a golden-section search along the segment (the distance to a
// convex set is convex along a line).
float SegmentBoxDistance(const PhysicsShape& box, Vector3 a, Vector3 b, float* along = nullptr) {
    const Vector3 la = ToLocal(box, a), lb = ToLocal(box, b);
    float enter = 0.0f;
    if (RayLocalBox(la, lb - la, box.halfExtents, 1.0f, enter)) {
        if (along) *along = enter;
        return 0.0f;
    }
    auto dist = [&](float t) {
        const Vector3 p = la + (lb - la) * t;
        return glm::length(p - glm::clamp(p, -box.halfExtents, box.halfExtents));
    };
    // With this ratio one of the two probes lands where the next round needs it, so each round
    // costs one call to dist. Forty-eight rounds shrink the interval to about 1e-10 of the
    // segment.
    constexpr float Ratio = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - Ratio * (hi - lo), x2 = lo + Ratio * (hi - lo);
    float f1 = dist(x1), f2 = dist(x2);
    for (int i = 0; i < 48; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - Ratio * (hi - lo);
            f1 = dist(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + Ratio * (hi - lo);
            f2 = dist(x2);
        }
    }
    // The search only closes in on the ends, so they are measured separately to return exactly 0
    // or 1 when an end is nearest.
    const float d0 = dist(0.0f), d1 = dist(1.0f);
    float best = f1, bestT = x1;
    if (f2 < best) best = f2, bestT = x2;
    if (d0 < best) best = d0, bestT = 0.0f;
    if (d1 < best) best = d1, bestT = 1.0f;
    if (along) *along = bestT;
    return best;
}

// Separating-axis test of two oriented boxes (3 + 3 face axes, 9 edge
// cross products; near-parallel cross products are skipped).
bool BoxBox(const PhysicsShape& x, const PhysicsShape& y) {
    Vector3 ax[3], ay[3];
    for (int i = 0; i < 3; ++i) {
        Vector3 e{0.0f};
        e[i] = 1.0f;
        ax[i] = x.rotation * e;
        ay[i] = y.rotation * e;
    }
    const Vector3 between = y.a - x.a;
    auto separated = [&](Vector3 l) {
        // Nearly parallel edges have a cross product close to zero, and projections on it would
        // only compare rounding noise.
        if (glm::dot(l, l) < 1e-10f) return false;
        float rx = 0.0f, ry = 0.0f;
        for (int i = 0; i < 3; ++i) {
            rx += x.halfExtents[i] * std::fabs(glm::dot(ax[i], l));
            ry += y.halfExtents[i] * std::fabs(glm::dot(ay[i], l));
        }
        // Both sides scale with the length of l, so it needs no normalising. The strict comparison
        // makes boxes that just touch count as overlapping.
        return std::fabs(glm::dot(between, l)) > rx + ry;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ax[i]) || separated(ay[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(ax[i], ay[j]))) return false;
    return true;
}

} // namespace

PhysicsShape PhysicsShape::Sphere(Vector3 center, float radius) {
    PhysicsShape s;
    s.kind = Kind::Point;
    s.a = center;
    // WorldBounds takes the minimum and maximum of a and b for a point too, so b must repeat the
    // centre; left at the origin it would stretch the bounds.
    s.b = center;
    s.radius = radius;
    return s;
}

PhysicsShape PhysicsShape::Capsule(Vector3 point0, Vector3 point1, float radius) {
    PhysicsShape s;
    s.kind = Kind::Segment;
    s.a = point0;
    s.b = point1;
    s.radius = radius;
    return s;
}

PhysicsShape PhysicsShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    PhysicsShape s;
    s.kind = Kind::Box;
    s.a = center;
    // A negative extent would put the lower clamp limit above the upper one in ClosestPointOnCore.
    s.halfExtents = glm::abs(halfExtents);
    s.rotation = glm::normalize(rotation);
    return s;
}

Vector3 PhysicsShape::ClosestPointOnCore(Vector3 p) const {
    switch (kind) {
    case Kind::Point:
        return a;
    case Kind::Segment:
        return ClosestOnSegment(a, b, p);
    case Kind::Box:
        return a + rotation * glm::clamp(ToLocal(*this, p), -halfExtents, halfExtents);
    }
    return a;
}

float PhysicsShape::CoreDistance(Vector3 p) const { return glm::length(p - ClosestPointOnCore(p)); }

bool PhysicsShape::Contains(Vector3 p, float inflate) const { return CoreDistance(p) <= radius + inflate; }

bool PhysicsShape::ContainsInterior(Vector3 p) const {
    // A box has radius 0 and CoreDistance is never below 0, so the radius test could not succeed
    // for it; the faces are compared instead.
    if (kind != Kind::Box) return CoreDistance(p) < radius;
    const Vector3 local = glm::inverse(rotation) * (p - a);
    return std::fabs(local.x) < halfExtents.x && std::fabs(local.y) < halfExtents.y &&
           std::fabs(local.z) < halfExtents.z;
}

bool PhysicsShape::Overlap(const PhysicsShape& x, const PhysicsShape& y) {
    // Order the pair so each combination is handled once: Point < Segment < Box.
    if (static_cast<int>(x.kind) > static_cast<int>(y.kind)) return Overlap(y, x);
    const float reach = x.radius + y.radius;
    switch (y.kind) {
    case Kind::Point:
        return glm::length(x.a - y.a) <= reach;
    case Kind::Segment:
        if (x.kind == Kind::Point) return y.CoreDistance(x.a) <= reach;
        return SegmentSegmentSqr(x.a, x.b, y.a, y.b) <= reach * reach;
    case Kind::Box:
        if (x.kind == Kind::Point) return y.CoreDistance(x.a) <= reach;
        if (x.kind == Kind::Segment) return SegmentBoxDistance(y, x.a, x.b) <= reach;
        return BoxBox(x, y);
    }
    return false;
}

float PhysicsShape::ClosestCorePoints(const PhysicsShape& x, const PhysicsShape& y, Vector3& onX, Vector3& onY) {
    const Vector3 xb = x.kind == Kind::Segment ? x.b : x.a;
    switch (y.kind) {
    case Kind::Point:
        onY = y.a;
        onX = ClosestOnSegment(x.a, xb, y.a);
        break;
    case Kind::Segment:
        SegmentSegmentSqr(x.a, xb, y.a, y.b, &onX, &onY);
        break;
    case Kind::Box: {
        float t = 0.0f;
        SegmentBoxDistance(y, x.a, xb, &t);
        onX = x.a + (xb - x.a) * t;
        onY = y.ClosestPointOnCore(onX);
        break;
    }
    }
    return glm::length(onX - onY);
}

Bounds PhysicsShape::WorldBounds() const {
    Bounds bounds;
    switch (kind) {
    case Kind::Point:
    case Kind::Segment:
        bounds.SetMinMax(glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius));
        break;
    case Kind::Box: {
        // glm matrices are stored by column, so m[j] is the box's axis j in world space. Summing
        // absolute parts gives the extent: half extents (2, 1, 1) turned 45 degrees about y reach
        // 0.707 * 2 + 0.707 * 1, about 2.12, along x.
        const glm::mat3 m = glm::mat3_cast(rotation);
        Vector3 extents{0.0f};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                extents[i] += std::fabs(m[j][i]) * halfExtents[j];
        bounds.center = a;
        bounds.extents = extents;
        break;
    }
    }
    return bounds;
}

bool PhysicsShape::Cast(Vector3 origin, Vector3 direction, float maxDistance, float inflate, float& distance) const {
    // This must come before the Contains test, which would report the same start as a hit at 0.
    if (inflate == 0.0f && ContainsInterior(origin)) return false;
    // RayCapsule can miss when the start is between its end spheres, so touching starts are
    // answered before any ray test.
    if (Contains(origin, inflate)) {
        distance = 0.0f;
        return true;
    }
    float t = 0.0f;
    bool hit = false;
    switch (kind) {
    case Kind::Point:
        hit = RaySphere(origin, direction, a, radius + inflate, t);
        break;
    case Kind::Segment:
        hit = RayCapsule(origin, direction, a, b, radius + inflate, t);
        break;
    case Kind::Box: {
        const Quaternion inv = glm::conjugate(rotation);
        hit = RayLocalRoundedBox(inv * (origin - a), inv * direction, halfExtents, inflate, t);
        break;
    }
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

void PhysicsShape::ContactAt(Vector3 castCenter, Vector3 direction, float inflate, Vector3& point,
                             Vector3& normal) const {
    const Vector3 q = ClosestPointOnCore(castCenter);
    const Vector3 off = castCenter - q;
    const float len = glm::length(off);
    // When the centre lies nearly on the core, off is mostly rounding error and its direction
    // cannot serve as a normal; the second test scales that limit with the cast's radius.
    if (len > 1e-6f && len > inflate * 1e-3f) {
        normal = off / len;
        point = q + normal * radius;
        return;
    }
    if (kind == Kind::Box) {
        // On the surface of a box: the face whose plane the point is nearest.
        const Vector3 local = ToLocal(*this, castCenter);
        int axis = 0;
        float bestGap = -std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            // The largest gap marks the face: with half extents of 1 and local (0.2, 1, -0.5) the
            // gaps are -0.8, 0 and -0.5, so the local normal is +y.
            const float gap = std::fabs(local[i]) - halfExtents[i];
            if (gap > bestGap) {
                bestGap = gap;
                axis = i;
            }
        }
        Vector3 n{0.0f};
        n[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
        normal = rotation * n;
        point = castCenter - normal * inflate;
        return;
    }
    // The centre is on the point or segment itself, where no single outward direction exists, so
    // the normal faces back along the cast.
    normal = -direction;
    point = castCenter;
}

} // namespace Engine
