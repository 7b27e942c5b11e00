#pragma once

namespace Engine {
class RectTransform;
}

namespace Vellgate::UI::Core {

// Where a slide-in comes from: Down moves down into view from above its
// anchor, Up moves up into view from far below it.
enum class SlideInDirection { Down = 0, Up = 1 };

// The two anchored y positions of a slide-in, from the safe-area insets,
// the element's height h and its parent's height parentHeight.
// Fails: another direction throws ArgumentOutOfRangeError("direction").
struct SlideInPositions {
    float outY;
    float inY;
    static SlideInPositions Compute(SlideInDirection direction, int top, int bottom, float h, float parentHeight,
                                    float extraInSpacing);
    // The same for an element, with the current safe-area insets.
    static SlideInPositions Of(const Engine::RectTransform& rect, SlideInDirection direction, float extraInSpacing);
};

// The sine ease-in-out between a and b at t (clamped to 0..1).
float SineEaseInOut(float a, float b, float t);

// An interpolation from a to b at fraction t; the routine-driven
// transitions move their elements through one (SineEaseInOut by default).
using LerpMethod = float (*)(float a, float b, float t);

// The slide-ins move their element by its anchored y, x kept.
void SetAnchoredY(Engine::RectTransform& rect, float y);
// The size-delta height of the element's parent rectangle (0 without one).
float ParentHeight(const Engine::RectTransform& rect);

} // namespace Vellgate::UI::Core
