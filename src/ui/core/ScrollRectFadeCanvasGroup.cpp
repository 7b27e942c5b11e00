/*
 * Sets a canvas group's alpha from how far a scroll view has moved from its top. Start finds the
 * scroll view and subscribes to its value changes; Apply then recomputes the alpha from the
 * current layout each time, keeping no state between calls.
 */
#include "ui/core/ScrollRectFadeCanvasGroup.h"

#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellgate::UI::Core {

// Leaves the subscription out: it belongs to the original, and the copy makes its own in Start.
ScrollRectFadeCanvasGroup::ScrollRectFadeCanvasGroup(const ScrollRectFadeCanvasGroup& other)
    : Engine::Behaviour(other), _scrollRect(other._scrollRect), _targetGroup(other._targetGroup),
      _lerpMin(other._lerpMin), _lerpMax(other._lerpMax) {}

void ScrollRectFadeCanvasGroup::Start() {
    if (!_scrollRect) _scrollRect = sceneObject()->GetComponent<Engine::ScrollRect>();
    if (!_scrollRect) return;
    _changed = _scrollRect->onValueChanged().Subscribe([this](Engine::Vector2) { Apply(); });
    // Gives the group the right alpha before the first scroll event.
    Apply();
}

void ScrollRectFadeCanvasGroup::Apply() {
    if (!_scrollRect || !_targetGroup) return;
    const Engine::RectTransform* content = _scrollRect->content();
    const Engine::RectTransform* viewport = _scrollRect->viewport();
    if (!content || !viewport) return;
    const float pivot = content->pivot().y;
    const float height = content->rect().height;
    const float anchoredY = content->anchoredPosition().y;
    const float anchorMaxY = content->anchorMax().y;
    const float viewHeight = viewport->rect().height;
    // With pivot and anchorMax 1 this is just anchoredY. With both 0.5, height 1000, viewport 400
    // and anchoredY -290 it is 500 + (-290 - 200) = 10, which gives alpha 0.5 for limits 0 and 20.
    const float d = (1.0f - pivot) * height + (anchoredY - (1.0f - anchorMaxY) * viewHeight);
    _targetGroup->setAlpha(Engine::Clamp01(Engine::InverseLerp(_lerpMin, _lerpMax, d)));
}

std::unique_ptr<Engine::Component> ScrollRectFadeCanvasGroup::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScrollRectFadeCanvasGroup(*this));
}

void ScrollRectFadeCanvasGroup::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointers still name the template's objects; mapping them lets the copy follow its
    // own scroll view and group.
    _scrollRect = map.Map(_scrollRect);
    _targetGroup = map.Map(_targetGroup);
}

void ScrollRectFadeCanvasGroup::Reflect(Engine::TypeBuilder<ScrollRectFadeCanvasGroup>& t) {
    t.Name("ScrollRectFadeCanvasGroup")
        .Base<Engine::Behaviour>()
        .Field("_scrollRect", &ScrollRectFadeCanvasGroup::_scrollRect)
        .Field("_targetGroup", &ScrollRectFadeCanvasGroup::_targetGroup)
        .Field("_lerpMin", &ScrollRectFadeCanvasGroup::_lerpMin)
        .Field("_lerpMax", &ScrollRectFadeCanvasGroup::_lerpMax);
}

} // namespace Vellgate::UI::Core
