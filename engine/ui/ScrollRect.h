#pragma once
// A scroll view: a content element moved behind a viewport element (the
// scroll view's own RectTransform when no viewport is set). The normalised
// position says where the view is along each axis of the content: 0 shows
// the content's left / bottom edge, 1 its right / top edge. With content no
// larger than the view on an axis the position there is 1 when the view's
// edge is above the content's, else 0.
//
// Setting a normalised position moves the content's anchoredPosition; it is
// not limited to [0, 1] (no elasticity, inertia or clamping is applied;
// callers clamp where they want to). Positions assume content and viewport
// are not rotated against each other.
//
// Events: onValueChanged(normalizedPosition) is raised when a setter moves
// the content, when NotifyValueChanged is called, and in LateUpdate when
// the position differs from the one last reported (content moved by a tween
// or directly). Each change is reported once.
//
// Without content the positions read as 0 and setters do nothing. Nothing
// here throws; exceptions from handlers propagate from the call that raised
// the event.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {

class RectTransform;
template <class T>
class TypeBuilder;

// A drag moves the content by the pointer's movement along the enabled
// axes (screen pixels taken as canvas units); a disabled scroll view does
// not follow the pointer.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return _content.get(); }
    void setContent(RectTransform* value) { _content = value; }
    // The viewport set, else the scroll view's own RectTransform.
    RectTransform* viewport() const;
    void setViewport(RectTransform* value) { _viewport = value; }
    bool horizontal() const { return _horizontal; }
    void setHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void setVertical(bool value) { _vertical = value; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void setHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void setVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    // The content's rectangle and the view's, in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    // Raises onValueChanged with the current position.
    void NotifyValueChanged();
    EventView<Vector2> onValueChanged() { return _onValueChanged.view(); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool dragging() const { return _dragging; }

    std::unique_ptr<Component> Clone() const override;
    // Content form ("ScrollRect"): the two axes; content and viewport are
    // set by their owner.
    static void Reflect(TypeBuilder<ScrollRect>& t);

protected:
    void LateUpdate() override;

private:
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void ReportIfChanged();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _reported = false;
    bool _dragging = false;
    Vector2 _lastReported{0.0f, 0.0f};
    Event<Vector2> _onValueChanged;
};

} // namespace Engine
