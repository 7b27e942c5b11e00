#pragma once
// Helpers over canvas widgets: a graphic's alpha, an element's rectangle on
// screen and as fractions of it, and scrolling a scroll view vertically so
// that a target element comes into view, at once or as a tween.
//
// Scrolling moves only the content's y (HorizontalScrollToTarget moves
// both axes). The content's allowed y range comes from its pivot: centred,
// top (pivot y 1) or bottom (pivot y 0) hung content. Content shorter than
// the viewport gives an empty range (minY > maxY); the clamp then yields
// minY below it and maxY otherwise.
//
// The animated scroll kills every tween targeting the content (without
// completing it) before it starts its own, targeted at the content too. If
// the content is destroyed while it runs, the tween moves nothing.
//
// Fails: a scroll view without content or viewport throws
// ArgumentError("scrollRect"); the animated scroll without a running
// TweenManager throws InvalidOperationError.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <memory>

namespace Engine {
class Camera;
class Graphic;
class RectTransform;
class ScrollRect;
class Tween;
} // namespace Engine

namespace Vellgate::Core::Util {

class UIWidgetExtensions {
public:
    enum class ScrollType {
        Center = 0, // the target to the middle of the viewport
        Edge = 1,   // only as far as needed to bring the target inside
    };
    enum class ScrollDirection {
        Normal = 0,
        Inverted = 1, // content laid out from the bottom up
    };

    static void SetAlpha(Engine::Graphic& graphic, float alpha);

    // The element's rectangle on screen: its world position through the
    // camera, the offset scaled from canvas to screen units, the size in
    // canvas units times the element's scale relative to the canvas.
    static Engine::Rect ScreenSpaceRect(const Engine::RectTransform& rectTransform, const Engine::Camera& camera,
                                        const Engine::RectTransform& canvasTransform);
    // Position as fractions of the screen, size as fractions of
    // canvasDimensions.
    static Engine::Rect ScreenSpaceToCanvasSpace(Engine::Rect rect, Engine::Vector2 canvasDimensions);

    // The content's anchored position that shows target.
    static Engine::Vector2 DetermineEndPosition(const Engine::ScrollRect& scrollRect,
                                                const Engine::RectTransform& target, ScrollType scrollType,
                                                float edgePadding, ScrollDirection direction);
    // At once, then raises the scroll view's onValueChanged.
    static void ScrollToTarget(Engine::ScrollRect& scrollRect, const Engine::RectTransform& target,
                               ScrollType scrollType = ScrollType::Center, float edgePadding = 0.0f);
    // As a tween of minDuration up to maxDuration (reached at
    // distanceForMaxDuration; a non-positive distanceForMaxDuration means any
    // move takes maxDuration), with the tweens' default ease.
    static std::shared_ptr<Engine::Tween> ScrollToTarget(Engine::ScrollRect& scrollRect,
                                                         const Engine::RectTransform& target, float minDuration,
                                                         float maxDuration, float distanceForMaxDuration,
                                                         ScrollType scrollType = ScrollType::Center,
                                                         float edgePadding = 0.0f, float endPosOffsetY = 0.0f,
                                                         ScrollDirection direction = ScrollDirection::Normal);
    // Puts target's position at the content's origin (both axes, in the
    // content's local space); with clamped, then keeps the horizontal
    // normalised position in [0, 1].
    static void HorizontalScrollToTarget(Engine::ScrollRect& scrollRect, const Engine::RectTransform& target,
                                         bool clamped);

    // How long the animated scroll over distance takes.
    static float ScrollDuration(float distance, float minDuration, float maxDuration, float distanceForMaxDuration);
};

} // namespace Vellgate::Core::Util
