/*
 * Walks up the parents from canvas to canvas to decide visibility and hands the result to the
 * subclass through SetTrackObjectActive. The nearest canvas is looked up once and kept.
 */
#include "ui/core/CanvasVisibilityTracker.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Vellgate::UI::Core {

namespace {
Engine::Canvas* CanvasAtOrAbove(Engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* canvas = t->sceneObject()->GetComponent<Engine::Canvas>()) return canvas;
    return nullptr;
}
} // namespace

bool CanvasVisibilityTracker::IsVisible() {
    if (!_baseCanvas) _baseCanvas = CanvasAtOrAbove(transform());
    if (!_baseCanvas || !_baseCanvas->enabled() || !_baseCanvas->sceneObject()->activeInHierarchy()) return false;
    for (Engine::Canvas* c = CanvasAtOrAbove(_baseCanvas->transform()->parent()); c;
         c = CanvasAtOrAbove(c->transform()->parent()))
        if (!c->enabled()) return false;
    return true;
}

void CanvasVisibilityTracker::OnEnable() {
    // A re-enable applies the stored value without a new walk; OnCanvasHierarchyChanged keeps it
    // current.
    if (!_lastVisible) _lastVisible = IsVisible();
    SetTrackObjectActive(*_lastVisible);
}

void CanvasVisibilityTracker::OnCanvasHierarchyChanged() {
    const bool visible = IsVisible();
    // An empty _lastVisible counts as a change, so the first call here is applied too.
    if (_lastVisible && *_lastVisible == visible) return;
    SetTrackObjectActive(visible);
    _lastVisible = visible;
}

} // namespace Vellgate::UI::Core
