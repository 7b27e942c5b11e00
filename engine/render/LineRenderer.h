#pragma once
// A line through a list of points, in world space or in its object's local
// space (useWorldSpace false). Only the points are kept so far: nothing
// draws them yet. SetPositions copies count points; the storage grows only
// when a line gets longer than it has been, so a line redrawn every frame
// allocates nothing once it has reached its length.
//
// Fails: SetPositions with a negative count throws
// ArgumentOutOfRangeError("count"); GetPosition outside 0..positionCount-1
// throws IndexOutOfRangeError.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {

class LineRenderer : public Behaviour {
public:
    bool useWorldSpace = true;

    int positionCount() const { return _count; }
    void SetPositions(const Vector3* positions, int count);
    Vector3 GetPosition(int index) const;

private:
    std::vector<Vector3> _positions;
    int _count = 0;
};

} // namespace Engine
