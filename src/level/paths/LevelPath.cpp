/*
 * Holds what the path kinds share: the type test, the nearest-path search and the building of up
 * and right vectors. The search asks each candidate for its own closest point through the virtual
 * TryGetClosestPoint, then applies the side, end and distance rules here. For orientation, a path
 * blends the stored ups with BlendedUp and passes the result with its forward to RightFrom and
 * UpFrom.
 */
#include "level/paths/LevelPath.h"

#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::Level::Paths {

bool LevelPath::IsOfType(LevelPathType typeToCheck) const {
    // One shared bit is enough: a path of type 2 matches a query for 2 | 8, and Any (-1) matches
    // every nonzero type.
    return (static_cast<std::int32_t>(typeToCheck) & static_cast<std::int32_t>(pathType)) != 0;
}

RelativeDirection LevelPath::CalculateRelativeDirectionLeftRight(Engine::Vector3 position, Engine::Vector3 forward,
                                                                 Engine::Vector3 up, Engine::Vector3 target) {
    // In the left-handed frame cross(forward, right) = up, so a target on the
    // right gives a positive projection on up.
    const float side = Engine::Dot(Engine::Cross(forward, target - position), up);
    if (side > 0.0f) return RelativeDirection::Right;
    if (side < 0.0f) return RelativeDirection::Left;
    return RelativeDirection::None;
}

bool LevelPath::IsDirectlyNextTo(Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 target) {
    const Engine::Vector3 direction = Engine::Normalized(target - position);
    // The absolute value accepts both sides; 0.15 admits angles from about 81.4 to 98.6 degrees
    // off the forward, given a unit forward.
    return std::fabs(Engine::Dot(direction, forward)) < MaxDistanceDotProduct;
}

bool LevelPath::TryGetNearestPathAndPosition(std::span<LevelPath* const> availablePaths, Engine::Vector3 position,
                                             Engine::Vector3 forward, Engine::Vector3 up,
                                             RelativeDirection optionalDirection, LevelPathType type,
                                             LevelPath*& nearestPath, Engine::Vector3& nearestPathPosition,
                                             float& nearestPathT, float maxDistance) {
    nearestPath = nullptr;
    nearestPathPosition = Engine::Vector3(0.0f);
    nearestPathT = 0.0f;
    float best = std::numeric_limits<float>::max();
    const float maxSquared = maxDistance * maxDistance;
    for (LevelPath* path : availablePaths) {
        if (!path || !path->IsOfType(type)) continue;
        Engine::Vector3 closest;
        float closestT = 0.0f;
        if (!path->TryGetClosestPoint(position, maxDistance, closest, closestT)) continue;
        const float squared = Engine::SqrMagnitude(closest - position);
        // Written as a negated less-than so that a NaN distance is rejected too.
        if (!(squared < best)) continue;
        // With GetMaxT() at 4, a closest t of 3.9995 is dropped when no direction is given and
        // kept when one is.
        const float limit = optionalDirection == RelativeDirection::None ? path->GetMaxT() - 0.001f : path->GetMaxT();
        if (!(closestT <= limit)) continue;
        if (optionalDirection != RelativeDirection::None) {
            // A point straight ahead or behind yields None and so fails a search to either side.
            if (CalculateRelativeDirectionLeftRight(position, forward, up, closest) != optionalDirection) continue;
            if (!IsDirectlyNextTo(position, forward, closest)) continue;
        }
        // TryGetClosestPoint also accepts a point at exactly maxDistance; this test makes the
        // limit strict.
        if (!(squared < maxSquared)) continue;
        nearestPath = path;
        nearestPathPosition = closest;
        nearestPathT = closestT;
        best = squared;
    }
    return nearestPath != nullptr;
}

Engine::Vector3 LevelPath::BlendedUp(std::span<const PathPoint> points, float t) const {
    const int n = static_cast<int>(points.size());
    if (n <= 1) return Engine::Vector3(0.0f, 1.0f, 0.0f);
    // Below t = 0 the first segment's ups are used rather than reading
    // before the first point.
    const int i = std::clamp(static_cast<int>(std::floor(t)), 0, n - 2);
    // At the last point the index stays on the last segment and u reaches 1: with three points, t
    // = 2 gives i = 1, u = 1.
    const float u = std::clamp(t - static_cast<float>(i), 0.0f, 1.0f);
    const Engine::Vector3 a = points[static_cast<std::size_t>(i)]._localUp;
    const Engine::Vector3 b = points[static_cast<std::size_t>(i) + 1]._localUp;
    return transform()->TransformDirection(a + (b - a) * u);
}

Engine::Vector3 LevelPath::RightFrom(Engine::Vector3 approximateUp, Engine::Vector3 forward) {
    return Engine::Normalized(Engine::Cross(approximateUp, forward));
}

Engine::Vector3 LevelPath::UpFrom(Engine::Vector3 approximateUp, Engine::Vector3 forward) {
    // The inner cross is the right vector; crossing forward with it removes the part of the up
    // that leans along the path. For up (0, 1, 1) and forward (0, 0, 1), right is (1, 0, 0) and
    // the result (0, 1, 0).
    return Engine::Normalized(Engine::Cross(forward, Engine::Cross(approximateUp, forward)));
}

void LevelPath::Reflect(Engine::TypeBuilder<LevelPath>& t) {
    t.Name("LevelPath")
        .Base<Engine::Behaviour>()
        .Field("_allowLaneChange", &LevelPath::_allowLaneChange)
        .Field("pathType", &LevelPath::pathType);
}

} // namespace Vellgate::Level::Paths
