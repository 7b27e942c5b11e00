#pragma once
// The placement of a canvas element: a rectangle laid out in its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (fraction
// of its own size, the point its position names) and a size delta (its size
// beyond the anchors' span). With anchorMin == anchorMax the element has a
// fixed size (sizeDelta) at a point of the parent; with anchors apart it
// stretches with the parent.
//
// anchoredPosition is the pivot's offset from the anchor reference point
// (the anchors' rectangle at the pivot's fraction). The Transform's local
// x and y are kept equal to that reference point plus anchoredPosition;
// setters that change a rectangle re-place the children at once, so layout
// is always current and never depends on frame order. A local position
// moved through the Transform interface (setPosition, Translate, ...) moves
// anchoredPosition by as much. After SetParent the local position it left
// (the world placement, or the old local one) is kept and anchoredPosition
// is measured from the new parent's anchors; the children follow. An element
// whose parent is not a RectTransform lays out in an empty rectangle at the
// parent's origin: its size is sizeDelta and its anchoredPosition is its
// local x and y.
//
// Create makes a scene object whose transform is a RectTransform.
//
// Fails: Create without a running SceneManager throws
// InvalidOperationError; SetSizeWithCurrentAnchors with an axis other than
// 0 or 1 throws ArgumentOutOfRangeError("axis").

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Transform.h"

#include <array>
#include <limits>
#include <string>

namespace Engine {

class Camera;
class SceneObject;

class RectTransform : public Transform {
public:
    RectTransform() = default;

    // A new active object with a RectTransform, in the active scene or under
    // parent (in the parent's scene). Fails like SceneObject::Create.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);
    // The object's RectTransform, or null when it has a plain Transform.
    static RectTransform* Of(const SceneObject* object);

    Vector2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(Vector2 value);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void setPivot(Vector2 value);
    // The lower-left and upper-right corners' offsets from their anchors;
    // setting one moves that corner only (sizeDelta and anchoredPosition
    // follow).
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 value);
    // Sets the size along one axis (0 x, 1 y) by changing sizeDelta.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The element's rectangle in its own local space (the pivot at 0, 0).
    Rect rect() const;
    // The corners of rect in world space: bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Whether a screen point (pixels from the bottom left) lies in the
    // rectangle as the root canvas above it shows it (false without one).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The world point where a screen point meets the element's plane, as
    // eventCamera sees it (null: an overlay canvas, whose world x and y are
    // pixels). False when the view ray runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* eventCamera, Vector3& worldPoint);

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;
    // Takes in a local position written through the Transform interface.
    void Reconcile() const;
    // Writes the local position from anchoredPosition.
    void Place();
    void PlaceChildren();
    template <class F>
    void ChangeRect(F&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition{0.0f, 0.0f};
    // NaN until the first read, so the first read takes the local position in.
    mutable Vector2 _placedLocal{std::numeric_limits<float>::quiet_NaN()};
};

} // namespace Engine
