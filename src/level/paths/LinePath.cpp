/*
 * Evaluates, searches and walks a path of straight segments. The whole part of t picks a segment
 * and the fraction the place within it; GetLocalPos does this in local space and GetPos places the
 * result in the world. The closest-point search and MoveAlong both work on world positions from
 * GetPos, so their distances are world distances.
 */
#include "level/paths/LinePath.h"

#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::Level::Paths {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

// GetMaxT() is -1 without points; the inner max keeps the upper bound from falling below the lower
// one, which std::clamp requires.
float LinePath::ClampT(float t) const { return std::clamp(t, 0.0f, std::max(0.0f, GetMaxT())); }

Engine::Vector3 LinePath::GetLocalPos(float t) const {
    const int n = pointCount();
    if (n == 0) throw Engine::ArgumentOutOfRangeError("pathT");
    if (t <= 0.0f) return points.front().localPosition;
    const float floorT = std::floor(t);
    // Stops at the last point, so the read of points[i + 1] below stays in range.
    if (floorT >= static_cast<float>(n - 1)) return points.back().localPosition;
    const auto i = static_cast<std::size_t>(floorT);
    const Engine::Vector3 a = points[i].localPosition;
    const Engine::Vector3 b = points[i + 1].localPosition;
    return a + (b - a) * Clamp01(t - floorT);
}

Engine::Vector3 LinePath::GetPos(float pathT) const { return transform()->TransformPoint(GetLocalPos(pathT)); }

Engine::Vector3 LinePath::GetForward(float pathT) const {
    const int n = pointCount();
    if (n <= 1) return Engine::Vector3(0.0f, 0.0f, 1.0f);
    // At or past the end the last segment still supplies the direction: with three points, t = 2
    // uses segment 1.
    const int i = std::clamp(static_cast<int>(std::floor(pathT)), 0, n - 2);
    return Engine::Normalized(points[static_cast<std::size_t>(i) + 1].localPosition -
                              points[static_cast<std::size_t>(i)].localPosition);
}

Engine::Vector3 LinePath::GetApproxNonNormalizedUp(float t) const { return BlendedUp(points, t); }

Engine::Vector3 LinePath::GetRight(float pathT) const {
    return RightFrom(GetApproxNonNormalizedUp(pathT), GetForward(pathT));
}

Engine::Vector3 LinePath::GetUp(float pathT) const {
    return UpFrom(GetApproxNonNormalizedUp(pathT), GetForward(pathT));
}

bool LinePath::TryGetClosestPoint(Engine::Vector3 pos, float maxDistance, Engine::Vector3& closest, float& closestT) {
    closest = Engine::Vector3(0.0f);
    closestT = 0.0f;
    const float maxSquared = maxDistance * maxDistance;
    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    // A path with fewer than two points has no segment, so the search finds nothing.
    for (int i = 0; i + 1 < pointCount(); ++i) {
        const Engine::Vector3 a = GetPos(static_cast<float>(i));
        const Engine::Vector3 b = GetPos(static_cast<float>(i + 1));
        const float length = Engine::Magnitude(b - a);
        Engine::Vector3 point = a;
        float t = static_cast<float>(i);
        // A segment of two equal points is that point.
        if (length > 0.0f) {
            const Engine::Vector3 direction = (b - a) / length;
            // The projection onto the segment, in world units, is held between its two ends. On a
            // segment of length 10 starting at t = 2, s = 4 gives t = 2.4.
            const float s = std::clamp(Engine::Dot(pos - a, direction), 0.0f, length);
            point = a + direction * s;
            t = static_cast<float>(i) + s / length;
        }
        const float squared = Engine::SqrMagnitude(point - pos);
        // The strict comparison keeps the earlier segment on a tie, while a point exactly at
        // maxDistance still counts.
        if (squared < best && squared <= maxSquared) {
            best = squared;
            closest = point;
            closestT = t;
            found = true;
        }
    }
    return found;
}

// Walks from point to point, spending the distance on the way. With points at world z 0, 10 and
// 20, a start at z 5 (t = 0.5) and distance 8, the first segment uses 5 and the remaining 3 lead
// to z 13, t = 1.3.
void LinePath::MoveAlong(Engine::Vector3& currentPos, float& currentPathT, float distance, bool& endReached) {
    endReached = false;
    if (distance == 0.0f || std::isnan(distance)) return;
    float remaining = std::fabs(distance);
    const float maxT = GetMaxT();
    for (int i = 0; i < 100; ++i) {
        // A t already at the end stays on the last segment instead of starting one past it.
        const float segment = std::min(std::floor(currentPathT), maxT - 1.0f);
        const Engine::Vector3 a = GetPos(segment);
        const Engine::Vector3 b = GetPos(segment + 1.0f);
        const float m = Engine::Magnitude(b - currentPos);
        if (remaining < m) {
            currentPos = Engine::MoveTowards(currentPos, b, remaining);
            // Recomputed from the new position, so t and position stay in step.
            currentPathT = segment + Engine::Magnitude(currentPos - a) / Engine::Magnitude(b - a);
            return;
        }
        currentPos = b;
        currentPathT = segment + 1.0f;
        // Landing exactly on the last point also counts as reaching the end, since the test above
        // is strict.
        if (segment + 1.0f >= maxT) {
            endReached = true;
            return;
        }
        remaining -= m;
        // The distance ended exactly on an inner point, so this returns without reporting the end.
        if (remaining <= 0.0f) return;
    }
}

void LinePath::Reflect(Engine::TypeBuilder<LinePath>& t) {
    t.Name("LinePath").Base<LevelPath>().Field("points", &LinePath::points).Field("hideGizmos", &LinePath::hideGizmos);
}

} // namespace Vellgate::Level::Paths
