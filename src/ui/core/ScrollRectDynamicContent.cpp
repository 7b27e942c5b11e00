/*
 * Switches the rows of a scroll view on and off as it scrolls. Each value change leads to
 * OnScrollRectValueChanged, which first regroups the children into rows if they are out of date
 * and then tests every row against the content's current anchored position. The grouping also
 * caches the viewport's half height and the child count, so the row test relies on it having run
 * first.
 */
#include "ui/core/ScrollRectDynamicContent.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/ScrollRectDynamicIgnored.h"

#include <algorithm>

namespace Vellgate::UI::Core {

// Copies only the settings. Rows, cached sizes and the subscription start empty, and the copy
// finds its own scroll view in Awake.
ScrollRectDynamicContent::ScrollRectDynamicContent(const ScrollRectDynamicContent& other)
    : Engine::Behaviour(other), edgePadding(other.edgePadding), _overrideContent(other._overrideContent),
      _overriddenContent(other._overriddenContent) {}

void ScrollRectDynamicContent::Awake() {
    _scrollRect = sceneObject()->GetComponent<Engine::ScrollRect>();
    if (!_scrollRect) return;
    _valueChanged = _scrollRect->onValueChanged().Subscribe([this](Engine::Vector2 p) { OnScrollRectValueChanged(p); });
}

// With the override set, its content is returned even when null; there is no fallback to the
// scroll view's content.
Engine::RectTransform* ScrollRectDynamicContent::content() const {
    if (_overrideContent) return _overriddenContent;
    return _scrollRect ? _scrollRect->content() : nullptr;
}

// The zero vector is only a filler: the handler ignores its argument and reads the content's
// position itself.
void ScrollRectDynamicContent::Refresh() { OnScrollRectValueChanged(Engine::Vector2(0.0f)); }

void ScrollRectDynamicContent::GetAndSortChildren() {
    Engine::RectTransform* c = content();
    Engine::RectTransform* s = _scrollRect ? _scrollRect->content() : nullptr;
    _sortedChildren.clear();
    // Counts ignored children too, because the later check for changes compares against the plain
    // child count.
    _lastChildCount = c ? c->childCount() : 0;
    if (!c || !s) return;
    for (int i = 0; i < c->childCount(); ++i) {
        Engine::Transform* child = c->GetChild(i);
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        // Comes before the ignore test, so even an ignored child must have a RectTransform.
        if (!rect) throw Engine::InvalidCastError();
        if (child->sceneObject()->GetComponent<ScrollRectDynamicIgnored>()) continue;
        // Measured in the scroll view's content, not the override, so keys share one space with
        // the scrolled object. Two cells at -150 with heights 80 and 100 form one row with maxSize
        // 100.
        const float key = s->InverseTransformPoint(child->position()).y;
        const float h = rect->rect().height;
        auto found = _sortedChildren.find(key);
        if (found != _sortedChildren.end()) {
            found->second.maxSize = std::max(found->second.maxSize, h);
            found->second.indeces.push_back(i);
        } else {
            BlockData row(_scrollRect, c);
            row.indeces.push_back(i);
            row.maxSize = h;
            _sortedChildren.try_emplace(key, std::move(row));
        }
    }
}

void ScrollRectDynamicContent::InitDynamicContent() {
    GetAndSortChildren();
    Engine::RectTransform* viewport = _scrollRect ? _scrollRect->viewport() : nullptr;
    _halfHeight = viewport ? viewport->rect().height * 0.5f : 0.0f;
    Engine::RectTransform* c = content();
    const float height = c ? c->rect().height : 0.0f;
    const float p = c ? c->pivot().y : 0.0f;
    // For a viewport 600 high and content 2000 high, pivot 0.5 gives -700, pivot 1 gives 300 and
    // any other pivot gives 300 + (300 - 2000) = -1400.
    if (Engine::Approximately(p, 0.5f)) {
        _minValue = (height - 2.0f * _halfHeight) * -0.5f;
    } else if (Engine::Approximately(p, 1.0f)) {
        _minValue = _halfHeight;
    } else {
        _minValue = _halfHeight + (_halfHeight - height);
    }
    _invalidated = false;
}

void ScrollRectDynamicContent::OnScrollRectValueChanged(Engine::Vector2) {
    Engine::RectTransform* c = content();
    // The stored count starts at 0, so the first call with children collects them without
    // Invalidate.
    if (_invalidated || (c ? c->childCount() : 0) != _lastChildCount) InitDynamicContent();
    if (_lastChildCount < 1 || !c || !_scrollRect || !_scrollRect->content()) return;
    const float y = _scrollRect->content()->anchoredPosition().y;
    for (auto& [key, block] : _sortedChildren)
        UpdateBlockActive(key, block, y);
}

// Relies on the caller having checked that the content exists. Example with pivot and anchorMax 0,
// viewport 600, edgePadding 100 and a row of 100 at key 1000: e is 100 and centre is 300 - 1000 =
// -700, so the row is active for y between -1100 and -300, both ends excluded.
void ScrollRectDynamicContent::UpdateBlockActive(float key, BlockData& block, float y) {
    Engine::RectTransform* c = content();
    const float e = (edgePadding + block.maxSize) * 0.5f;
    float base = _halfHeight;
    float o = block.maxSize * c->anchorMax().y;
    if (Engine::Approximately(c->pivot().y, 1.0f)) {
        base = _minValue - _halfHeight;
        o = block.maxSize * (c->anchorMax().y - 0.5f);
    }
    const float centre = base - key - o;
    block.SetActive(y > centre - _halfHeight - e && y < centre + _halfHeight + e);
}

std::unique_ptr<Engine::Component> ScrollRectDynamicContent::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScrollRectDynamicContent(*this));
}

void ScrollRectDynamicContent::Reflect(Engine::TypeBuilder<ScrollRectDynamicContent>& t) {
    t.Name("ScrollRectDynamicContent")
        .Base<Engine::Behaviour>()
        .Field("edgePadding", &ScrollRectDynamicContent::edgePadding)
        .Field("_overrideContent", &ScrollRectDynamicContent::_overrideContent)
        .Field("_overriddenContent", &ScrollRectDynamicContent::_overriddenContent);
}

} // namespace Vellgate::UI::Core
