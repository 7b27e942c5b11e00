/*
 * Measures and moves a content rectangle relative to a view rectangle, and publishes the
 * normalised position when it changes. Measurements are made in the viewport's local space from
 * the content's world corners, so differing scales are allowed for. Position setters report at
 * once, while drags only move the content and leave the report to LateUpdate. Both paths share
 * _lastReported and _reported, which keep one change from being published twice.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

// Listeners, drag state and the last report are not copied, so a copy starts unreported and its
// first LateUpdate records its position without publishing, unless a report came before.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other), _content(other._content), _viewport(other._viewport), _horizontal(other._horizontal),
      _vertical(other._vertical) {}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* content = _content.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    const auto corners = content->GetWorldCorners();
    Vector2 lo{Infinity, Infinity};
    Vector2 hi{NegativeInfinity, NegativeInfinity};
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// With content 300 long from -150 and a view 100 long from -50, 200 is hidden and the offset is
// 100, giving 0.5. Content that fits has nothing hidden to divide by, so it reads as 0 or 1.
float ScrollRect::NormalizedAlong(int axis) const {
    if (!_content.get()) return 0.0f;
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    const float offset = view.min()[axis] - content.min()[axis];
    if (hidden <= 0.0f) return offset > 0.0f ? 1.0f : 0.0f;
    return offset / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }

// Solves NormalizedAlong for the content's lower edge: value 0.5 with 200 hidden and the view
// starting at -50 asks for -50 - 100 = -150.
void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* content = _content.get();
    RectTransform* view = viewport();
    if (!content || !view) return;
    const Rect bounds = contentBounds();
    const Rect viewRect = viewBounds();
    const float hidden = bounds.size()[axis] - viewRect.size()[axis];
    const float wantedMin = viewRect.min()[axis] - value * hidden;
    Vector3 delta{0.0f};
    delta[axis] = wantedMin - bounds.min()[axis];
    if (delta[axis] == 0.0f) return;
    // The offset is in the viewport's space; the anchored position is in the
    // content parent's.
    Vector3 moved = view->TransformVector(delta);
    if (const Transform* parent = content->parent()) moved = parent->InverseTransformVector(moved);
    content->setAnchoredPosition(content->anchoredPosition() + Vector2(moved.x, moved.y));
    ReportIfChanged();
}

// The axes are moved and reported one after the other, so a change on both can publish twice,
// first with the old y.
void ScrollRect::setNormalizedPosition(Vector2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollRect::NotifyValueChanged() {
    _lastReported = normalizedPosition();
    _reported = true;
    _onValueChanged.Publish(_lastReported);
}

void ScrollRect::ReportIfChanged() {
    const Vector2 now = normalizedPosition();
    if (_reported && now == _lastReported) return;
    // Recorded before publishing, so a handler that reads or sets the position again compares
    // against the current report.
    _lastReported = now;
    _reported = true;
    _onValueChanged.Publish(now);
}

void ScrollRect::LateUpdate() {
    // The first frame only records where the view starts.
    if (!_reported) {
        _lastReported = normalizedPosition();
        _reported = true;
        return;
    }
    ReportIfChanged();
}

std::unique_ptr<Component> ScrollRect::Clone() const { return std::unique_ptr<Component>(new ScrollRect(*this)); }

// A drag begun while disabled stays ignored to its end, even if the view is enabled meanwhile.
void ScrollRect::OnBeginDrag(PointerEventData&) { _dragging = isActiveAndEnabled(); }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.get();
    if (!_dragging || !content || !isActiveAndEnabled()) return;
    Vector2 step = eventData.delta;
    if (!_horizontal) step.x = 0.0f;
    if (!_vertical) step.y = 0.0f;
    content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Name("ScrollRect")
        .Base<Behaviour>()
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical);
}

} // namespace Engine
