/*
 * Evaluates, searches and walks a path of cubic Bezier segments, one between each pair of
 * neighbouring points. Positions come from GetLocalPos by way of GetPos, and forwards, lengths,
 * boxes and searches are all built by sampling GetPos. A closest-point query first refreshes the
 * world-space segment boxes, visits segments from the nearest box on, and refines the point within
 * each by repeated sampling. The approximate length is cached and turns steps in t into world
 * distances for both the search and MoveAlong.
 */
#include "level/paths/SplinePath.h"

#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Vellgate::Level::Paths {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

void SplinePath::Awake() {
    if (pointCount() <= MaxPoints) return;
    // Set before the throw, so if the object lives on, TryGetClosestPoint still turns queries
    // away.
    _refused = true;
    throw Engine::InvalidDataError("Spline path '" + sceneObject()->name() + "' has " + std::to_string(pointCount()) +
                                   " points; a spline path holds at most " + std::to_string(MaxPoints));
}

float SplinePath::ClampT(float t) const { return std::clamp(t, 0.0f, std::max(0.0f, GetMaxT())); }

Engine::Vector3 SplinePath::CalcBezier(Engine::Vector3 controlPoint1, Engine::Vector3 handle1, Engine::Vector3 handle2,
                                       Engine::Vector3 controlPoint2, float t) {
    // The four weights sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the curve
    // passes through the control points themselves.
    const float u = 1.0f - t;
    return u * u * u * controlPoint1 + 3.0f * u * u * t * handle1 + 3.0f * u * t * t * handle2 +
           t * t * t * controlPoint2;
}

Engine::Vector3 SplinePath::GetLocalPos(float t) const {
    const int n = pointCount();
    if (n == 0) throw Engine::ArgumentOutOfRangeError("pathT");
    const float floorT = std::floor(t);
    if (floorT < 0.0f) return points.front().localPosition;
    // Covers t at the last point as well: with three points, t = 2 returns points[2] and never
    // reads points[3].
    if (floorT >= static_cast<float>(n - 1)) return points.back().localPosition;
    const auto i = static_cast<std::size_t>(floorT);
    const float u = Clamp01(t - floorT);
    // The segment leaves its first point along the forward handle and enters the second along that
    // point's backward handle.
    return CalcBezier(points[i].localPosition, points[i].handleForwardLocalPosition(),
                      points[i + 1].handleBackwardLocalPosition(), points[i + 1].localPosition, u);
}

Engine::Vector3 SplinePath::GetPos(float pathT) const { return transform()->TransformPoint(GetLocalPos(pathT)); }

Engine::Vector3 SplinePath::GetNonNormalizedForward(float t) const {
    // A central difference of world positions, so the object's rotation is included. At either end
    // GetPos holds the outer sample at the end point, and the difference becomes one-sided.
    return GetPos(t + ForwardDeltaT) - GetPos(t - ForwardDeltaT);
}

Engine::Vector3 SplinePath::GetForward(float pathT) const { return Engine::Normalized(GetNonNormalizedForward(pathT)); }

Engine::Vector3 SplinePath::GetApproxNonNormalizedUp(float t) const { return BlendedUp(points, t); }

Engine::Vector3 SplinePath::GetRight(float pathT) const {
    return RightFrom(GetApproxNonNormalizedUp(pathT), GetForward(pathT));
}

Engine::Vector3 SplinePath::GetUp(float pathT) const {
    return UpFrom(GetApproxNonNormalizedUp(pathT), GetForward(pathT));
}

float SplinePath::GetApproximateLength() const {
    const float maxT = GetMaxT();
    // Without points GetMaxT() is negative, and returning here avoids the throw in GetPos.
    if (maxT < 0.0f) return 0.0f;
    float length = 0.0f;
    Engine::Vector3 previous = GetPos(0.0f);
    // Adds up straight chords between samples 0.01 apart in t, so curves come out slightly short.
    for (float t = 0.01f; t <= maxT; t += 0.01f) {
        const Engine::Vector3 p = GetPos(t);
        length += Engine::Distance(previous, p);
        previous = p;
    }
    return length;
}

float SplinePath::approxPathLength() {
    // A positive length is reused without measuring again; a length of 0 is measured anew on each
    // call.
    if (_approxPathLength <= 0.0f) _approxPathLength = GetApproximateLength();
    return _approxPathLength;
}

void SplinePath::RefreshSegmentBounds() {
    const Engine::Vector3 position = transform()->position();
    // The boxes hold world positions, so a changed object position makes them stale; while it is
    // unchanged, the sampling below is skipped.
    if (position == _segmentBoundsCalculatedAtPosition) return;
    _segmentBoundsCalculatedAtPosition = position;
    const int n = pointCount();
    // Never more boxes than the arrays hold, whatever the points say.
    _numBounds = std::clamp(n - 1, 0, MaxSegments);
    for (int i = 0; i < _numBounds; ++i) {
        const auto start = static_cast<float>(i);
        Engine::Bounds box(GetPos(start), Engine::Vector3(0.0f));
        // The loop below stops short of start + 1, so the end point is added separately.
        box.Encapsulate(GetPos(start + 1.0f));
        for (float t = start; t < start + 1.0f; t += 0.01f)
            box.Encapsulate(GetPos(t));
        _segmentBounds[static_cast<std::size_t>(i)] = box;
    }
}

bool SplinePath::TryGetClosestPoint(Engine::Vector3 pos, float maxDistance, Engine::Vector3& closest, float& closestT) {
    closest = Engine::Vector3(0.0f);
    closestT = 0.0f;
    // The count is tested as well as the flag, which covers points added after Awake.
    if (_refused || pointCount() > MaxPoints) return false;
    RefreshSegmentBounds();
    const float maxSquared = maxDistance * maxDistance;

    // Candidates nearest box first; an insertion sort keeps equal distances
    // in segment order.
    int candidates = 0;
    for (int i = 0; i < _numBounds; ++i) {
        const float d = _segmentBounds[static_cast<std::size_t>(i)].SqrDistance(pos);
        _segmentBoundsDistSqr[static_cast<std::size_t>(i)] = d;
        if (!(d <= maxSquared)) continue;
        int at = candidates++;
        // With squared box distances 9, 4 and 4 for segments 0, 1 and 2, all in range, the order
        // becomes 1, 2, 0.
        while (at > 0 && _segmentBoundsDistSqr[static_cast<std::size_t>(_sortedSegmentBoundIndexes[at - 1])] > d) {
            _sortedSegmentBoundIndexes[static_cast<std::size_t>(at)] =
                _sortedSegmentBoundIndexes[static_cast<std::size_t>(at - 1)];
            --at;
        }
        _sortedSegmentBoundIndexes[static_cast<std::size_t>(at)] = i;
    }

    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    for (int c = 0; c < candidates; ++c) {
        const int segment = _sortedSegmentBoundIndexes[static_cast<std::size_t>(c)];
        const float boxDistance = _segmentBoundsDistSqr[static_cast<std::size_t>(segment)];
        // The boxes are sorted, so once one lies farther away than the best point, the remaining
        // ones cannot improve on it and the search ends.
        if (boxDistance > maxSquared || boxDistance > best) break;
        float t = 0.0f;
        // Starts from the middle of the segment, t = 2.5 for segment 2.
        const Engine::Vector3 point = GetClosestPointNearT(pos, static_cast<float>(segment) + 0.5f, SearchTIntervals, t,
                                                           ClosestpointneartMaxiterations);
        const float squared = Engine::SqrMagnitude(point - pos);
        if (squared < best && squared <= maxSquared) {
            best = squared;
            closest = point;
            closestT = t;
            found = true;
        }
    }
    if (!found) {
        closest = Engine::Vector3(0.0f);
        closestT = 0.0f;
    }
    return found;
}

Engine::Vector3 SplinePath::GetClosestPointNearT(Engine::Vector3 pos, float nearT, float maxDistanceT,
                                                 float& closestT) {
    return GetClosestPointNearT(pos, nearT, maxDistanceT, closestT, ClosestpointneartMaxiterations);
}

// Samples a window of t evenly, then repeats with a narrower window around the best sample until
// the step is short enough in world units or no recursions are left. The result is the best
// sample, not an exact minimum.
Engine::Vector3 SplinePath::GetClosestPointNearT(Engine::Vector3 pos, float nearT, float maxDistanceT, float& closestT,
                                                 int recursionsLeft) {
    const float maxT = GetMaxT();
    // The window is cut off at the ends of the path, so it may be narrower on one side of nearT.
    const float t0 = std::clamp(nearT - maxDistanceT, 0.0f, maxT);
    const float t1 = std::clamp(nearT + maxDistanceT, 0.0f, maxT);
    // nearbyint rounds halves to even in the default rounding mode.
    const int count =
        std::max(ClosestpointneartSamplesMin,
                 static_cast<int>(std::nearbyint((t1 - t0) * static_cast<float>(ClosestpointneartSamplesPerT))));
    // The samples include both ends, so 11 of them over a window of 1 are 0.1 apart. The minimum
    // sample count must stay above 1, or this could divide by zero.
    const float step = (t1 - t0) / static_cast<float>(count - 1);
    float bestT = t0;
    Engine::Vector3 bestPoint = GetPos(t0);
    float bestSquared = Engine::SqrMagnitude(bestPoint - pos);
    float t = t0;
    for (int i = 1; i < count; ++i) {
        t += step;
        const Engine::Vector3 p = GetPos(t);
        const float squared = Engine::SqrMagnitude(p - pos);
        // On a tie the sample with the smaller t stays.
        if (squared < bestSquared) {
            bestSquared = squared;
            bestPoint = p;
            bestT = t;
        }
    }
    // Converts the step from t to world units by the average length per t: a step of 0.1 on a path
    // of length 40 with maxT 4 is about 1 unit.
    if (recursionsLeft > 0 && step * approxPathLength() / maxT > ClosestpointneartStopDeltaLength)
        return GetClosestPointNearT(pos, bestT, step * SearchTIntervals, closestT, recursionsLeft - 1);
    closestT = bestT;
    return bestPoint;
}

// Steps along the curve in small pieces of t and charges the straight distance of each against the
// requested one. Unlike a line path, a negative distance walks backwards.
void SplinePath::MoveAlong(Engine::Vector3& currentPos, float& currentPathT, float distance, bool& endReached) {
    endReached = false;
    if (distance == 0.0f || std::isnan(distance)) return;
    const float maxT = GetMaxT();
    // The step takes the sign of the distance. With maxT 4 and length 40, a distance of 0.05 gives
    // 0.005, while a distance of 1 would give 0.1 and is cut to 0.01.
    const float dt = std::min(0.01f, maxT * distance / approxPathLength());
    float remaining = std::fabs(distance);
    for (int i = 0; i < 100; ++i) {
        float next = currentPathT + dt;
        // Either end counts, so a backward walk reports the end on reaching t = 0.
        if (next <= 0.0f || next >= maxT) {
            endReached = true;
            next = std::clamp(next, 0.0f, maxT);
        }
        const Engine::Vector3 p = GetPos(next);
        const float m = Engine::Magnitude(p - currentPos);
        // Once the end is reached the partial step is skipped, and the position lands exactly on
        // the end point.
        if (remaining < m && !endReached) {
            const float fraction = Clamp01(remaining / m);
            currentPos = currentPos + (p - currentPos) * fraction;
            // Position and t advance by the same fraction: with 0.02 remaining of a 0.08 step,
            // both move a quarter of the way.
            currentPathT = currentPathT + (next - currentPathT) * fraction;
            return;
        }
        currentPos = p;
        currentPathT = next;
        remaining -= m;
        if (remaining <= 0.0f || endReached) return;
    }
}

// The cached length, the segment boxes and the refusal flag are run-time state and are not listed
// as fields.
void SplinePath::Reflect(Engine::TypeBuilder<SplinePath>& t) {
    t.Name("SplinePath")
        .Base<LevelPath>()
        .Field("points", &SplinePath::points)
        .Field("hideGizmos", &SplinePath::hideGizmos);
}

} // namespace Vellgate::Level::Paths
