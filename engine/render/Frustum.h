#pragma once
// The six planes of a clip matrix (projection x view, or a culling
// override), for testing world boxes. A box touching a plane counts as
// inside.

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

#include <array>

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& clip);
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;
};

} // namespace Engine
