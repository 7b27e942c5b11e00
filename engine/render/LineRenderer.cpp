/*
 * Stores the points in a vector that grows but never shrinks, so _count, not the vector's size,
 * decides which indices GetPosition accepts.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Engine {

void LineRenderer::SetPositions(const Vector3* positions, int count) {
    if (count < 0) throw ArgumentOutOfRangeError("count");
    if (static_cast<int>(_positions.size()) < count) _positions.resize(static_cast<std::size_t>(count));
    if (count > 0) std::copy(positions, positions + count, _positions.begin());
    _count = count;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // After 5 points and then 2, index 2 throws.
    if (index < 0 || index >= _count) throw IndexOutOfRangeError();
    return _positions[static_cast<std::size_t>(index)];
}

} // namespace Engine
