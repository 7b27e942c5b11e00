#pragma once
// A rectangular mask: while enabled, what the graphics at and below its
// element draw is clipped to the element's rectangle as the canvas shows it
// on screen (the axis-aligned bounds of its corners), and pointer rays
// outside that rectangle pass through the element's subtree. Masks nest:
// a graphic under several is clipped to where they all overlap. A scroll
// view's viewport carries one so its rows stay inside the view.
//
// Drawing: each overlay quad under a mask carries the clip rectangle
// (OverlayQuad::clipped, clip); a quad that does not overlap it by any area
// (one only touching its edge included) is left out of the frame. Nothing
// here throws. A mask on an element without a RectTransform clips nothing.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Canvas;

class RectMask : public Behaviour {
public:
    RectMask() = default;

    // xMin, yMin, xMax, yMax in screen pixels of the element's rectangle as
    // canvas shows it; empty (all zero) on an object without a RectTransform.
    Vector4 ScreenClip(const Canvas& canvas) const;
    // The overlap of two clip rectangles (xMin, yMin, xMax, yMax); an empty
    // overlap has xMax <= xMin or yMax <= yMin.
    static Vector4 Intersect(Vector4 a, Vector4 b);
    // Whether the rectangle spanned by the two corners overlaps clip by a
    // positive area.
    static bool Overlaps(Vector4 clip, Vector2 min, Vector2 max);

    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<RectMask>& t);
};

} // namespace Engine
