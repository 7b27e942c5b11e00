/*
 * Turns an element's rectangle into a clip rectangle in screen pixels, and combines or tests such
 * rectangles. ScreenClip bounds the corners as the canvas projects them, so a rotated element
 * clips to its larger upright box.
 */
#include "engine/ui/RectMask.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

Vector4 RectMask::ScreenClip(const Canvas& canvas) const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return Vector4(0.0f);
    const auto world = rt->GetWorldCorners();
    Vector2 lo = canvas.WorldToScreenPoint(world[0]), hi = lo;
    for (std::size_t i = 1; i < 4; ++i) {
        const Vector2 p = canvas.WorldToScreenPoint(world[i]);
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return Vector4(lo.x, lo.y, hi.x, hi.y);
}

Vector4 RectMask::Intersect(Vector4 a, Vector4 b) {
    return Vector4(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
}

// The strict comparison rejects rectangles that only touch: x spans 0 to 10 and 10 to 20 come down
// to 10 > 10. An inverted clip, as Intersect gives for disjoint masks, fails in the same way.
bool RectMask::Overlaps(Vector4 clip, Vector2 min, Vector2 max) {
    return std::min(max.x, clip.z) > std::max(min.x, clip.x) && std::min(max.y, clip.w) > std::max(min.y, clip.y);
}

std::unique_ptr<Component> RectMask::Clone() const { return std::unique_ptr<Component>(new RectMask(*this)); }

void RectMask::Reflect(TypeBuilder<RectMask>& t) { t.Name("RectMask").Base<Behaviour>(); }

} // namespace Engine
