#pragma once
// Keeps only the rows of a vertical scroll view's content near the viewport
// active; rows farther out than edgePadding are switched off. It neither
// creates nor moves cells: the content's layout keeps them in place. Rows
// are the content's children grouped by vertical position, collected again
// when the child count changes or after Invalidate(); any other change to
// the cells (moved, resized, reordered) needs Invalidate(). States are
// written only when they change.

#include "engine/base/OrderedMap.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/core/BlockData.h"

namespace Engine {
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ScrollRectDynamicContent : public Engine::Behaviour {
public:
    ScrollRectDynamicContent() = default;
    ScrollRectDynamicContent(const ScrollRectDynamicContent& other);

    float edgePadding = 100.0f;
    bool _overrideContent = false;
    Engine::RectTransform* _overriddenContent = nullptr;

    Engine::RectTransform* content() const;
    void Invalidate() { _invalidated = true; }
    void Refresh();
    void OnScrollRectValueChanged(Engine::Vector2 position);

    float minValue() const { return _minValue; }
    const Engine::OrderedMap<float, BlockData>& rows() const { return _sortedChildren; }

    static void Reflect(Engine::TypeBuilder<ScrollRectDynamicContent>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;

private:
    void InitDynamicContent();
    void GetAndSortChildren();
    void UpdateBlockActive(float key, BlockData& block, float y);

    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::OrderedMap<float, BlockData> _sortedChildren;
    int _lastChildCount = 0;
    float _halfHeight = 0.0f;
    float _minValue = 0.0f;
    bool _invalidated = false;
    Engine::Subscription _valueChanged;
};

} // namespace Vellgate::UI::Core
