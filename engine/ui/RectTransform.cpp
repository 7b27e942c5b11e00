/*
 * Lays elements out in their parents' rectangles and keeps the anchored position and the
 * Transform's local position in step. Rectangles are not cached: rect() works its way up the
 * parent chain on each call. The shared state is _placedLocal, the local x and y last accounted
 * for; Reconcile compares it with the present ones to find moves made from outside, and Place
 * writes both. Setters of anchors, pivot and size go through ChangeRect, which also re-places the
 * children. The later parts map between screen points, corner offsets and the rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {

SceneObject* RectTransform::Create(std::string name, Transform* parent) {
    auto* manager = SceneManager::active();
    if (!manager) throw InvalidOperationError("Scene objects need a running SceneManager.");
    Scene& scene = parent ? *parent->sceneObject()->scene() : manager->activeScene();
    return manager->CreateObjectIn(scene, std::move(name), parent, std::make_unique<RectTransform>());
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The pivot's fraction picks a point between the anchors. With a parent spanning x -100 to 100,
// anchors 0 and 1 and pivot 0.25, the fraction is 0.25 and the point is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.min() + parentRect.size() * anchor;
}

// A negative size delta insets a stretched element: anchors 0 and 1 in a parent 200 wide with
// delta -20 give 180, and pivot 0.5 puts the left edge at -90.
Rect RectTransform::rect() const {
    const Vector2 size = (_anchorMax - _anchorMin) * ParentRect().size() + _sizeDelta;
    return {-_pivot * size, size};
}

// A local position moved through the Transform interface moves the
// anchored position by as much: the reference point only changes through
// this class, which re-places the element when it does.
void RectTransform::Reconcile() const {
    const Vector3 local = localPosition();
    if (std::isnan(_placedLocal.x)) {
        _anchoredPosition = Vector2(local.x, local.y) - ReferencePoint(ParentRect());
    } else {
        // Exact comparison works because Place stores the same floats it writes. Only x and y
        // count, so a change of z alone is no move.
        if (local.x == _placedLocal.x && local.y == _placedLocal.y) return;
        _anchoredPosition += Vector2(local.x, local.y) - _placedLocal;
    }
    _placedLocal = {local.x, local.y};
}

void RectTransform::Place() {
    // A move made from outside must be taken in first, or the write below would overwrite it.
    Reconcile();
    const Vector2 xy = ReferencePoint(ParentRect()) + _anchoredPosition;
    setLocalPosition({xy.x, xy.y, localPosition().z});
    _placedLocal = xy;
}

void RectTransform::PlaceChildren() {
    // Children with a plain Transform are skipped together with what is below them: a rectangle
    // under a plain Transform has an empty parent rectangle, so nothing there depends on this one.
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) {
            c->Place();
            c->PlaceChildren();
        }
}

// The new parent has a new reference point: the local position SetParent
// left is taken as it is, and the children follow this rect, which may
// have changed size with the new parent.
void RectTransform::OnParentChanged() {
    const Vector3 local = localPosition();
    _anchoredPosition = Vector2(local.x, local.y) - ReferencePoint(ParentRect());
    _placedLocal = {local.x, local.y};
    PlaceChildren();
}

// Every value a rectangle depends on goes through here, so the element and
// everything below it are always placed in the current rectangles.
template <class F>
void RectTransform::ChangeRect(F&& change) {
    // This has to come before the change: a first read measures the anchored position from the
    // reference point, which must still be that of the old anchors and pivot.
    Reconcile();
    change();
    Place();
    PlaceChildren();
}

void RectTransform::setAnchorMin(Vector2 value) {
    if (value == _anchorMin) return;
    ChangeRect([&] { _anchorMin = value; });
}
void RectTransform::setAnchorMax(Vector2 value) {
    if (value == _anchorMax) return;
    ChangeRect([&] { _anchorMax = value; });
}
void RectTransform::setSizeDelta(Vector2 value) {
    if (value == _sizeDelta) return;
    ChangeRect([&] { _sizeDelta = value; });
}
void RectTransform::setPivot(Vector2 value) {
    if (value == _pivot) return;
    ChangeRect([&] { _pivot = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) throw ArgumentOutOfRangeError("axis", "The axis must be 0 (x) or 1 (y).");
    const float span = (_anchorMax[axis] - _anchorMin[axis]) * ParentRect().size()[axis];
    Vector2 delta = _sizeDelta;
    // The delta is what the anchors' span does not supply: size 80 over anchors 0.25 to 0.75 of a
    // 200 wide parent gives 80 - 100 = -20.
    delta[axis] = size - span;
    setSizeDelta(delta);
}

Vector2 RectTransform::anchoredPosition() const {
    Reconcile();
    return _anchoredPosition;
}

void RectTransform::setAnchoredPosition(Vector2 value) {
    // Without this, the Reconcile inside Place would add a pending outside move on top of the new
    // value. Children need no re-placing, since the rectangle they are laid out in stays the same.
    Reconcile();
    _anchoredPosition = value;
    Place();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners)
        c = Vector3(m * Vector4(c, 1.0f));
    return corners;
}

std::unique_ptr<Component> RectTransform::Clone() const {
    auto copy = std::make_unique<RectTransform>();
    copy->setLocalPosition(localPosition());
    copy->setLocalRotation(localRotation());
    copy->setLocalScale(localScale());
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_sizeDelta = _sizeDelta;
    copy->_pivot = _pivot;
    copy->_anchoredPosition = _anchoredPosition;
    // Copied beside the local position so that a move not yet taken in, or a first read still to
    // come, is handled in the copy as it would be here.
    copy->_placedLocal = _placedLocal;
    return copy;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Canvas* canvas = nullptr;
    // The walk goes on to the top without stopping, so the outermost root canvas wins.
    for (const Transform* t = this; t; t = t->parent())
        if (auto* c = t->sceneObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) canvas = c;
    if (!canvas) return false;
    const auto world = GetWorldCorners();
    // Inside means on the inner side of all four edges (either winding).
    int sign = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = canvas->WorldToScreenPoint(world[i]);
        const Vector2 b = canvas->WorldToScreenPoint(world[(i + 1) % 4]);
        const float cross = (b.x - a.x) * (screenPoint.y - a.y) - (b.y - a.y) * (screenPoint.x - a.x);
        const int side = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
        // A point exactly on an edge's line does not decide the side, so points on the border
        // count as inside.
        if (side == 0) continue;
        if (sign == 0) sign = side;
        if (side != sign) return false;
    }
    // The sign stays 0 if the corners collapse to one point, or if the point lies on a rectangle
    // flattened to a line; neither contains anything.
    return sign != 0;
}

} // namespace Engine

namespace Engine {

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::setOffsetMin(Vector2 value) {
    // Size and pivot position change together so that the upper-right corner stays put. With pivot
    // 0.5, size delta 100 and position 0, moving offsetMin from -50 to -30 gives offset 20, size
    // delta 80 and position 10; offsetMax is still 10 + 40 = 50.
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition();
    setSizeDelta(_sizeDelta - offset);
    setAnchoredPosition(position + offset * (Vector2(1.0f) - _pivot));
}

void RectTransform::setOffsetMax(Vector2 value) {
    // The mirror case: growing by the offset moves the pivot by its own fraction of it, which
    // holds the lower-left corner.
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition();
    setSizeDelta(_sizeDelta + offset);
    setAnchoredPosition(position + offset * _pivot);
}

} // namespace Engine

namespace Engine {

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* eventCamera, Vector3& worldPoint) {
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (eventCamera) {
        origin = eventCamera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        direction = eventCamera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 1.0f)) - origin;
    }
    const Vector3 normal = rect.rotation() * Vector3(0.0f, 0.0f, 1.0f);
    const float along = glm::dot(direction, normal);
    if (std::abs(along) < 1e-6f) return false;
    // The distance counts in lengths of direction, which therefore needs no normalising. It may be
    // negative, and the hit may lie outside the rectangle, as only its plane is tested. On the
    // false return above, worldPoint is left unwritten.
    const float distance = glm::dot(rect.position() - origin, normal) / along;
    worldPoint = origin + direction * distance;
    return true;
}

} // namespace Engine
