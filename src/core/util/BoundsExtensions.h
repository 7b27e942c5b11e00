#pragma once
// Width and height of boxes as the level layout uses them. The getters are
// 2 x the extent truncated toward zero, so always even (size 3.4 gives 2);
// the setters change one extent in place.

#include "engine/base/Bounds.h"

namespace Vellgate::Core::Util {

class BoundsExtensions {
public:
    static void SetWidth(Engine::Bounds& bound, float width) { bound.extents.x = width / 2.0f; }
    static void SetHeight(Engine::Bounds& bound, float height) { bound.extents.y = height / 2.0f; }
    static int GetWidth(const Engine::Bounds& bound) { return 2 * static_cast<int>(bound.extents.x); }
    static int GetHeight(const Engine::Bounds& bound) { return 2 * static_cast<int>(bound.extents.y); }
};

} // namespace Vellgate::Core::Util
