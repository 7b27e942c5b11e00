#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Graphic::inheritedAlpha() const { return CanvasGroup::EffectiveAlpha(transform()); }

Color Graphic::drawnColor() const {
    Color c = _color;
    c.a *= inheritedAlpha();
    return c;
}

std::array<Vector2, 4> Graphic::ScreenCorners(const Canvas& canvas) const {
    std::array<Vector2, 4> out{};
    if (const RectTransform* rt = rectTransform()) {
        const auto world = rt->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) out[i] = canvas.WorldToScreenPoint(world[i]);
    } else {
        const Vector2 p = canvas.WorldToScreenPoint(transform()->position());
        out.fill(p);
    }
    return out;
}

bool Graphic::ContainsScreenPoint(const Canvas& canvas, Vector2 point) const {
    // Elements may be rotated: inside means on the inner side of all four
    // edges of the quad (either winding).
    const auto c = ScreenCorners(canvas);
    int sign = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return sign != 0;
}

void Graphic::AppendQuads(const Canvas& canvas, DrawList& list) const {
    (void)canvas;
    (void)list;
}

} // namespace Engine
