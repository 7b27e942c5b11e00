/*
 * Lays out the active children of a rect as equal cells by rewriting their anchors, pivot, size
 * and position. Align does one pass at once and, unless told otherwise, a second on the next
 * frame, which measures the rect afresh.
 */
#include "ui/core/FitChildrenInRect.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

void FitChildrenInRect::Align(bool once) {
    InternalAlign();
    if (once) return;
    // The handle makes the delayed pass a no-op if the component is destroyed before the next
    // frame.
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([self = Engine::Handle<FitChildrenInRect>(this)] {
        if (FitChildrenInRect* fit = self.get()) fit->InternalAlign();
    });
}

void FitChildrenInRect::InternalAlign() {
    if (!_rectTransform) _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (!_rectTransform) return;
    float height = _rectTransform->rect().height;
    float width = _rectTransform->rect().width;
    _children.clear();
    for (int i = 0; i < _rectTransform->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(_rectTransform->GetChild(i));
        if (child && child->sceneObject()->activeSelf()) _children.push_back(child);
    }
    // Also keeps the divisions below from dividing by zero.
    if (_children.empty()) return;
    const float n = static_cast<float>(_children.size());
    const float gap = _spacing * (n - 1.0f);
    // A width of 320 with spacing 10 and three children gives a gap of 20 and cells 100 wide,
    // placed at x 0, 110 and 220.
    if (_horizontal) width = (width - gap) / n;
    else height = (height - gap) / n;
    const Engine::Vector2 corner = _horizontal ? Engine::Vector2(0.0f, 0.5f) : Engine::Vector2(0.5f, 0.0f);
    float sum = 0.0f;
    for (Engine::RectTransform* child : _children) {
        // Equal anchors and a pivot on the leading edge make the anchored position the offset of
        // the cell's start. They are set before the sizes, which are applied against the current
        // anchors.
        child->setAnchorMin(corner);
        child->setAnchorMax(corner);
        child->setPivot(corner);
        child->SetSizeWithCurrentAnchors(0, width);
        child->SetSizeWithCurrentAnchors(1, height);
        child->setAnchoredPosition(_horizontal ? Engine::Vector2(sum, 0.0f) : Engine::Vector2(0.0f, sum));
        sum += _spacing + (_horizontal ? width : height);
    }
}

void FitChildrenInRect::Reflect(Engine::TypeBuilder<FitChildrenInRect>& t) {
    t.Name("FitChildrenInRect")
        .Base<Engine::Behaviour>()
        .Field("_spacing", &FitChildrenInRect::_spacing)
        .Field("_horizontal", &FitChildrenInRect::_horizontal);
}

} // namespace Vellgate::UI::Core
