#pragma once
// One control point of a level path, in the path's local space: the point,
// the offsets of its outgoing and incoming curve handles, and the up
// direction there. A point made from a position alone has straight handles
// along the local z axis ((0, 0, 1) and (0, 0, -1)) and up (0, 1, 0).

#include "engine/base/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Paths {

struct PathPoint {
    PathPoint() = default;
    explicit PathPoint(Engine::Vector3 position) : localPosition(position) {}
    PathPoint(Engine::Vector3 position, Engine::Vector3 forwardOffset, Engine::Vector3 backwardOffset,
              Engine::Vector3 up)
        : localPosition(position), handleForwardOffset(forwardOffset), handleBackwardOffset(backwardOffset),
          _localUp(up) {}

    Engine::Vector3 GetLocalPosition() const { return localPosition; }
    Engine::Vector3 GetHandleForwardOffset() const { return handleForwardOffset; }
    Engine::Vector3 GetHandleBackwardOffset() const { return handleBackwardOffset; }
    Engine::Vector3 localUp() const { return _localUp; }
    Engine::Vector3 handleForwardLocalPosition() const { return localPosition + handleForwardOffset; }
    Engine::Vector3 handleBackwardLocalPosition() const { return localPosition + handleBackwardOffset; }

    Engine::Vector3 localPosition{0.0f, 0.0f, 0.0f};
    Engine::Vector3 handleForwardOffset{0.0f, 0.0f, 1.0f};
    Engine::Vector3 handleBackwardOffset{0.0f, 0.0f, -1.0f};
    Engine::Vector3 _localUp{0.0f, 1.0f, 0.0f};

    static void Reflect(Engine::TypeBuilder<PathPoint>& t);
};

} // namespace Vellgate::Level::Paths
