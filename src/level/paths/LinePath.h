#pragma once
// A level path of straight segments between its points: straight lanes and
// the drone lanes chunks build at run time. Its forward is taken from the
// stored points without the object's rotation, so line paths are laid out
// unrotated against the world; t must not be negative. A line path is
// always walked forwards (a negative distance moves by its magnitude).
//
// Fails: position queries on a path without points throw
// ArgumentOutOfRangeError("pathT").

#include "level/paths/LevelPath.h"
#include "level/paths/PathPoint.h"

#include <vector>

namespace Vellgate::Level::Paths {

class LinePath : public LevelPath {
public:
    static constexpr int GizmoPathSegments = 24;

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

    Engine::Vector3 GetApproxNonNormalizedUp(float t) const;

    std::vector<PathPoint> points;
    bool hideGizmos = false;

    static void Reflect(Engine::TypeBuilder<LinePath>& t);

private:
    Engine::Vector3 GetLocalPos(float t) const;
};

} // namespace Vellgate::Level::Paths
