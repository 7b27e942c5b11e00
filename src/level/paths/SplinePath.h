#pragma once
// A level path made of cubic Bezier segments through its control points:
// curved lanes, ramps and jumps between worlds. Closest-point queries prune
// by one axis-aligned box per segment (nearest box first, stopping early)
// and then search coarse to fine around the segment's middle; the boxes are
// recomputed only when the path's world position has changed (a rotation
// or scale change alone keeps them), the approximate length only once it
// is known (a length of 0 counts as unknown). No query allocates.
//
// A spline holds at most MaxPoints (33) points, one box per segment. A
// spline with more is refused when it wakes: it logs an InvalidDataError
// naming its object, and finds no closest point from then on (positions
// are still answered).
//
// Fails: position queries on a path without points throw
// ArgumentOutOfRangeError("pathT").

#include "engine/base/Bounds.h"
#include "level/paths/LevelPath.h"
#include "level/paths/PathPoint.h"

#include <array>
#include <limits>
#include <vector>

namespace Vellgate::Level::Paths {

class SplinePath : public LevelPath {
public:
    static constexpr int MaxPoints = 33;
    static constexpr int MaxSegments = MaxPoints - 1;
    static constexpr float ForwardDeltaT = 0.001f;
    static constexpr int GizmoPathSegments = 24;
    static constexpr int ClosestpointneartMaxiterations = 14;
    static constexpr int ClosestpointneartSamplesMin = 4;
    static constexpr int ClosestpointneartSamplesPerT = 3;
    static constexpr float ClosestpointneartStopDeltaLength = 0.001f;
    static constexpr float SearchTIntervals = 0.6f;

    int pointCount() const { return static_cast<int>(points.size()); }
    const PathPoint& GetPoint(int pointIndex) const { return points.at(static_cast<std::size_t>(pointIndex)); }
    float ClampT(float t) const;

    Engine::Vector3 GetPos(float pathT) const override;
    Engine::Vector3 GetUp(float pathT) const override;
    Engine::Vector3 GetRight(float pathT) const override;
    Engine::Vector3 GetForward(float pathT) const override;
    float GetMaxT() const override { return static_cast<float>(pointCount() - 1); }
    bool TryGetClosestPoint(Engine::Vector3 pos, float maxDistance, Engine::Vector3& closest, float& closestT) override;
    void MoveAlong(Engine::Vector3& currentPos, float& currentPathT, float distance, bool& endReached) override;

    float approxPathLength();
    float GetApproximateLength() const;
    Engine::Vector3 GetApproxNonNormalizedUp(float t) const;
    static Engine::Vector3 CalcBezier(Engine::Vector3 controlPoint1, Engine::Vector3 handle1, Engine::Vector3 handle2,
                                      Engine::Vector3 controlPoint2, float t);
    Engine::Vector3 GetClosestPointNearT(Engine::Vector3 pos, float nearT, float maxDistanceT, float& closestT);

    // The segment boxes as last computed (numBounds of them).
    int numBounds() const { return _numBounds; }
    const Engine::Bounds& segmentBounds(int index) const { return _segmentBounds.at(static_cast<std::size_t>(index)); }
    // Whether the path was refused for holding more than MaxPoints points.
    bool refused() const { return _refused; }

    std::vector<PathPoint> points;
    bool hideGizmos = false;

    static void Reflect(Engine::TypeBuilder<SplinePath>& t);

protected:
    void Awake() override;

private:
    Engine::Vector3 GetLocalPos(float t) const;
    Engine::Vector3 GetNonNormalizedForward(float t) const;
    void RefreshSegmentBounds();
    Engine::Vector3 GetClosestPointNearT(Engine::Vector3 pos, float nearT, float maxDistanceT, float& closestT,
                                         int recursionsLeft);

    int _numBounds = 0;
    std::array<Engine::Bounds, MaxSegments> _segmentBounds{};
    std::array<float, MaxSegments> _segmentBoundsDistSqr{};
    std::array<int, MaxSegments> _sortedSegmentBoundIndexes{};
    Engine::Vector3 _segmentBoundsCalculatedAtPosition{std::numeric_limits<float>::lowest()};
    float _approxPathLength = 0.0f;
    bool _refused = false;
};

} // namespace Vellgate::Level::Paths
