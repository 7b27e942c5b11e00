#pragma once
// A rail of the track: every lane, ramp between worlds and drone lane of a
// chunk is one path component. The path parameter t runs from 0 at the
// first point to GetMaxT() at the last; integer t are the points, and the
// stretch from t = i to i + 1 is segment i. Positions and directions are
// in world space (directions of unit length); the points move with the
// path's scene object.
//
// TryGetNearestPathAndPosition finds the nearest qualifying path among
// candidates: without a direction, a path whose closest point is its own
// end (within 0.001) never wins, so at a junction the starting path beats
// the ending one; with a direction, only a point on that side and directly
// beside the runner counts. Candidates must be strictly closer than
// maxDistance; ties keep the earlier candidate. The search never fails and
// allocates nothing.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "level/paths/PathPoint.h"
#include "level/paths/RelativeDirection.h"

#include <cstdint>
#include <span>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Paths {

class LevelPath : public Engine::Behaviour {
public:
    enum class LevelPathType : std::int32_t {
        Primary = 1,
        TransitionToRoof = 2,
        TransitionToUnderGround = 4,
        TransitionToMain = 8,
        Drone = 16,
        TransitionToMegacorpHQ = 32,
        Any = -1,
    };

    // The largest |cos| between the runner's forward and the direction to a
    // point for that point to count as directly beside the runner.
    static constexpr float MaxDistanceDotProduct = 0.15f;

    virtual Engine::Vector3 GetPos(float pathT) const = 0;
    virtual Engine::Vector3 GetUp(float pathT) const = 0;
    virtual Engine::Vector3 GetRight(float pathT) const = 0;
    virtual Engine::Vector3 GetForward(float pathT) const = 0;
    virtual float GetMaxT() const = 0;
    // The closest point within maxDistance (inclusive) and its t; otherwise
    // false with the zero vector and 0.
    virtual bool TryGetClosestPoint(Engine::Vector3 pos, float maxDistance, Engine::Vector3& closest,
                                    float& closestT) = 0;
    virtual void MoveAlong(Engine::Vector3& currentPos, float& currentPathT, float distance, bool& endReached) = 0;

    bool IsOfType(LevelPathType typeToCheck) const;
    bool allowLaneChange() const { return _allowLaneChange; }

    static RelativeDirection CalculateRelativeDirectionLeftRight(Engine::Vector3 position, Engine::Vector3 forward,
                                                                 Engine::Vector3 up, Engine::Vector3 target);
    static bool IsDirectlyNextTo(Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 target);
    static bool TryGetNearestPathAndPosition(std::span<LevelPath* const> availablePaths, Engine::Vector3 position,
                                             Engine::Vector3 forward, Engine::Vector3 up,
                                             RelativeDirection optionalDirection, LevelPathType pathType,
                                             LevelPath*& nearestPath, Engine::Vector3& nearestPathPosition,
                                             float& nearestPathT, float maxDistance);

    bool _allowLaneChange = true;
    LevelPathType pathType = LevelPathType::Primary;

    static void Reflect(Engine::TypeBuilder<LevelPath>& t);

protected:
    LevelPath() = default;
    LevelPath(const LevelPath&) = default;

    // Both kinds share the up and right of a point: the points' ups blended
    // along the segment (world up with fewer than two points), placed as a
    // direction, then squared to the forward.
    Engine::Vector3 BlendedUp(std::span<const PathPoint> points, float t) const;
    static Engine::Vector3 RightFrom(Engine::Vector3 approximateUp, Engine::Vector3 forward);
    static Engine::Vector3 UpFrom(Engine::Vector3 approximateUp, Engine::Vector3 forward);
};

constexpr LevelPath::LevelPathType operator|(LevelPath::LevelPathType a, LevelPath::LevelPathType b) {
    return static_cast<LevelPath::LevelPathType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LevelPath::LevelPathType operator&(LevelPath::LevelPathType a, LevelPath::LevelPathType b) {
    return static_cast<LevelPath::LevelPathType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

template <class Builder>
void ReflectLevelPathType(Builder& t) {
    using T = LevelPath::LevelPathType;
    t.Name("LevelPath.LevelPathType")
        .Flags()
        .Value("Primary", T::Primary)
        .Value("TransitionToRoof", T::TransitionToRoof)
        .Value("TransitionToUnderGround", T::TransitionToUnderGround)
        .Value("TransitionToMain", T::TransitionToMain)
        .Value("Drone", T::Drone)
        .Value("TransitionToMegacorpHQ", T::TransitionToMegacorpHQ)
        .Value("Any", T::Any);
}

} // namespace Vellgate::Level::Paths
