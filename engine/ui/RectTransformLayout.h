#pragma once
// The content form of a canvas rectangle: what a template's
// "transform": {"$type": "RectTransform", ...} may say beside position,
// rotation and scale (anchorMin, anchorMax, pivot, anchoredPosition,
// sizeDelta, RectTransform's own names and defaults). "Stretch over the
// parent" is anchorMin [0, 0], anchorMax [1, 1], sizeDelta [0, 0].
//
// Fails: ApplyTo throws ArgumentError naming the field (its paramName) for
// an anchor outside 0-1, anchorMin above anchorMax on an axis, or a value
// that is not finite; the transform is left untouched then.

#include "engine/base/Math.h"

namespace Engine {

class RectTransform;
template <class T>
class TypeBuilder;

struct RectTransformLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    void ApplyTo(RectTransform& rect) const;

    static void Reflect(TypeBuilder<RectTransformLayout>& t);
};

} // namespace Engine
