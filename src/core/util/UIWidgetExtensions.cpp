/*
 * Computes screen rectangles, sets a graphic's alpha and moves scroll content so that a target
 * shows. Both ScrollToTarget overloads take their goal from DetermineEndPosition, which changes
 * nothing itself: one writes the goal at once and notifies the scroll view, the other adds an
 * offset and hands it to a tween timed by ScrollDuration. HorizontalScrollToTarget takes a
 * separate path, working from world positions instead of that goal.
 */
#include "core/util/UIWidgetExtensions.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellgate::Core::Util {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The reference is mutable even though the scroll view is const, which lets the scrolling methods
// move the content.
RectTransform& ContentOf(const Engine::ScrollRect& scrollRect) {
    RectTransform* content = scrollRect.content();
    if (!content) throw Engine::ArgumentError("The scroll view has no content.", "scrollRect");
    return *content;
}

} // namespace

void UIWidgetExtensions::SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color c = graphic.color();
    c.a = alpha;
    graphic.setColor(c);
}

Rect UIWidgetExtensions::ScreenSpaceRect(const RectTransform& rectTransform, const Engine::Camera& camera,
                                         const RectTransform& canvasTransform) {
    const Vector3 p = camera.WorldToScreenPoint(rectTransform.position());
    const Vector3 element = rectTransform.lossyScale();
    const Vector3 canvas = canvasTransform.lossyScale();
    const Vector2 s{element.x / canvas.x, element.y / canvas.y};
    const Rect r = rectTransform.rect();
    const Vector2 d = canvasTransform.sizeDelta();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Position is in pixels but size stays in canvas units. With s.x 1, xMin -50, width 100, a
    // canvas 1000 wide and a screen 2000 wide, x is p.x - 100 and the width is 100.
    // ScreenSpaceToCanvasSpace therefore divides the two by different measures.
    return {p.x + s.x * r.xMin() * (w / d.x), p.y + s.y * r.yMin() * (h / d.y), s.x * r.width, s.y * r.height};
}

Rect UIWidgetExtensions::ScreenSpaceToCanvasSpace(Rect rect, Vector2 canvasDimensions) {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    return {rect.x / w, rect.y / h, rect.width / canvasDimensions.x, rect.height / canvasDimensions.y};
}

Vector2 UIWidgetExtensions::DetermineEndPosition(const Engine::ScrollRect& scrollRect, const RectTransform& target,
                                                 ScrollType scrollType, float edgePadding, ScrollDirection direction) {
    const RectTransform& content = ContentOf(scrollRect);
    const RectTransform* viewport = scrollRect.viewport();
    if (!viewport) throw Engine::ArgumentError("The scroll view has no viewport.", "scrollRect");

    const float h = viewport->rect().height * 0.5f;
    const Vector2 cur = content.anchoredPosition();
    const float py = content.pivot().y;
    const float contentHeight = content.rect().height;

    // For content 1000 high in a viewport 400 high (h is 200), a centred pivot allows -300 to 300,
    // a top pivot 200 to 800 and a bottom pivot -800 to -200.
    float minY;
    float maxY;
    if (Engine::Approximately(py, 0.5f)) {
        const float d = contentHeight - 2.0f * h;
        minY = -d / 2.0f;
        maxY = d / 2.0f;
    } else {
        minY = Engine::Approximately(py, 1.0f) ? h : h - contentHeight;
        maxY = Engine::Approximately(py, 0.0f) ? -h : contentHeight - h;
    }

    const float targetY = target.anchoredPosition().y;
    // Returns before the steps below, so scrollType, edgePadding and the range limits have no
    // effect on Inverted.
    if (direction == ScrollDirection::Inverted) return {cur.x, content.sizeDelta().y - targetY};

    // For content 1000 high, minY - h is 0 with a top pivot, -500 with a centred one and -1000
    // with a bottom one. With a top pivot, a targetY of -500 thus gives 500.
    const float centred = minY - h - targetY;
    float y = centred;
    if (scrollType == ScrollType::Edge) {
        // With h 200, a target 100 high and padding 10, pad is 60; a centred value of 500 then
        // accepts 360 to 640. A current y of 700 moves to 640, 100 moves to 360, and 450 stays.
        const float pad = edgePadding + target.rect().height * 0.5f;
        const float upper = centred + h - pad;
        const float lower = centred - h + pad;
        y = cur.y > upper ? upper : Engine::Max(cur.y, lower);
    }
    // Minimum first: an empty range (short content) then gives minY below
    // it and maxY otherwise.
    y = y < minY ? minY : (y > maxY ? maxY : y);
    return {cur.x, y};
}

void UIWidgetExtensions::ScrollToTarget(Engine::ScrollRect& scrollRect, const RectTransform& target,
                                        ScrollType scrollType, float edgePadding) {
    const Vector2 end = DetermineEndPosition(scrollRect, target, scrollType, edgePadding, ScrollDirection::Normal);
    ContentOf(scrollRect).setAnchoredPosition(end);
    // Raised after the move, so listeners read the new position.
    scrollRect.NotifyValueChanged();
}

float UIWidgetExtensions::ScrollDuration(float distance, float minDuration, float maxDuration,
                                         float distanceForMaxDuration) {
    // 0 / 0 would make a NaN duration; a non-positive scale distance means
    // every move is a long one.
    const float t = distanceForMaxDuration > 0.0f ? Engine::Clamp01(distance / distanceForMaxDuration)
                                                  : (distance > 0.0f ? 1.0f : 0.0f);
    // With durations 0.2 to 1 and a scale distance of 1000, a distance of 250 takes 0.4, and
    // anything from 1000 up takes 1.
    return minDuration + (maxDuration - minDuration) * t;
}

std::shared_ptr<Engine::Tween> UIWidgetExtensions::ScrollToTarget(Engine::ScrollRect& scrollRect,
                                                                  const RectTransform& target, float minDuration,
                                                                  float maxDuration, float distanceForMaxDuration,
                                                                  ScrollType scrollType, float edgePadding,
                                                                  float endPosOffsetY, ScrollDirection direction) {
    auto* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("Tweens need a running TweenManager.");
    RectTransform& content = ContentOf(scrollRect);
    Vector2 end = DetermineEndPosition(scrollRect, target, scrollType, edgePadding, direction);
    // Added after the range limits, so the offset can carry the goal beyond them.
    end.y += endPosOffsetY;
    const float distance = glm::length(content.anchoredPosition() - end);
    const float duration = ScrollDuration(distance, minDuration, maxDuration, distanceForMaxDuration);

    // Comes after the content and viewport checks, so a call that fails there leaves a running
    // scroll alone. Without it, two tweens could write the same position.
    tweens->Kill(&content);
    // The tween outlives this call; a handle notices a destroyed content.
    Engine::Handle<RectTransform> handle(&content);
    std::shared_ptr<Engine::Tween> tween = tweens->To<Vector2>(
        [handle, end] {
            // A destroyed content reads as already being at end, so the getter still has a value
            // to return.
            RectTransform* c = handle.get();
            return c ? c->anchoredPosition() : end;
        },
        [handle](Vector2 v) {
            if (RectTransform* c = handle.get()) c->setAnchoredPosition(v);
        },
        end, duration);
    // Lets the Kill above find this tween on the next call.
    tween->SetTarget(&content);
    return tween;
}

void UIWidgetExtensions::HorizontalScrollToTarget(Engine::ScrollRect& scrollRect, const RectTransform& target,
                                                  bool clamped) {
    RectTransform& content = ContentOf(scrollRect);
    // The content's own position is the zero point of its local space, so a target at local (300,
    // -50) gives an anchored position of (-300, 50).
    const Vector3 origin = content.InverseTransformPoint(content.position());
    const Vector3 at = content.InverseTransformPoint(target.position());
    content.setAnchoredPosition({origin.x - at.x, origin.y - at.y});
    // Must follow the move, since it reads back the normalised position that the move produced.
    if (clamped) scrollRect.setHorizontalNormalizedPosition(Engine::Clamp01(scrollRect.horizontalNormalizedPosition()));
}

} // namespace Vellgate::Core::Util
