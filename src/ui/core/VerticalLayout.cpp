/*
 * Stacks children upwards from the bottom edge. Measure turns their heights into a start offset,
 * and Align_Internal passes a running offset through SetChildVertically, child by child. Both
 * Align_Internal and CenterHorizontally refill _children first, so neither depends on an earlier
 * call of the other.
 */
#include "ui/core/VerticalLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UICalculations.h"

#include <algorithm>

namespace Vellgate::UI::Core {

namespace {

// The share of the free space that goes below the column.
float AlignmentFactor(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Top:
        return 1.0f;
    case VerticalAlignment::Center:
        return 0.5f;
    case VerticalAlignment::Bottom:
        return 0.0f;
    }
    // Reached only by a value outside the enumerators, which is treated as Center.
    return 0.5f;
}

} // namespace

void VerticalLayout::Align_Internal() {
    _calculatedHeight = 0.0f;
    Engine::RectTransform& own = rect();
    UICalculations::FilterChildren(own, _children, _reverse, false);
    float required = 0.0f;
    float start = 0.0f;
    Measure(own.rect().height, required, start);
    _calculatedHeight = required;
    if (_setSizeToContent) {
        _calculatedHeight = std::max(required + static_cast<float>(_padding.top + _padding.bottom), _minimumSize);
        own.SetSizeWithCurrentAnchors(1, _calculatedHeight);
        // The start depends on the layout's height, which has just changed. _calculatedHeight
        // keeps the padded value, while required is again the bare column.
        Measure(own.rect().height, required, start);
    }
    float offset = start;
    // Offsets grow upwards, so the last child is placed first and the first ends on top.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it)
        offset = SetChildVertically(**it, offset);
}

void VerticalLayout::Measure(float size, float& required, float& start) {
    required = 0.0f;
    Engine::RectTransform& own = rect();
    for (Engine::RectTransform* child : _children) {
        const Engine::Bounds b =
            UICalculations::CalculateRelativeUIBounds(&own, child, _snapToLabelContent, _includeChildrenRecursively);
        required += b.size().y + _spacing;
    }
    // Each child added one gap, one too many: heights 30 and 50 with spacing 10 give 40 + 60 - 10
    // = 90.
    required -= _spacing;
    const float top = static_cast<float>(_padding.top);
    const float bottom = static_cast<float>(_padding.bottom);
    // With size 200, top 10, bottom 20 and required 90, 80 is free: Bottom starts at 20, Center at
    // 60, Top at 100. A column too tall makes the free space negative, so with Top it overflows
    // downwards.
    start = bottom + (size - (top + bottom + required)) * AlignmentFactor(_childAlignment);
}

float VerticalLayout::SetChildVertically(Engine::RectTransform& child, float offset) {
    child.setAnchorMin({child.anchorMin().x, 0.0f});
    child.setAnchorMax({child.anchorMax().x, 0.0f});
    const Engine::Bounds self = UICalculations::CalculateRelativeUIBounds(&child, &child, _snapToLabelContent, false);
    const Engine::Bounds all =
        UICalculations::CalculateRelativeUIBounds(&child, &child, _snapToLabelContent, _includeChildrenRecursively);
    // Extents are taken from the child's origin. If its own rectangle spans -20 to 30 and a
    // descendant reaches down to -35, below is 35 and above 30; from offset 60 with spacing 10 the
    // child sits at 95 and the next starts at 135.
    const float below = std::max(-all.min().y, -self.min().y);
    const float above = std::max(all.max().y, self.max().y);
    SetAnchoredPosition(child, {child.anchoredPosition().x, offset + below});
    return offset + below + above + _spacing;
}

void VerticalLayout::CenterHorizontally() {
    UICalculations::FilterChildren(rect(), _children, _reverse, false);
    for (Engine::RectTransform* child : _children)
        child->setAnchoredPosition({0.0f, child->anchoredPosition().y});
}

void VerticalLayout::Reflect(Engine::TypeBuilder<VerticalLayout>& t) {
    t.Name("VerticalLayout")
        .Base<BaseLayout>()
        .Field("_enforceMinimumSize", &VerticalLayout::_enforceMinimumSize)
        .Field("_minimumSize", &VerticalLayout::_minimumSize)
        .Field("_childAlignment", &VerticalLayout::_childAlignment)
        .Field("_spacing", &VerticalLayout::_spacing)
        .Field("_padding", &VerticalLayout::_padding)
        .Field("_snapToLabelContent", &VerticalLayout::_snapToLabelContent)
        .Field("_includeChildrenRecursively", &VerticalLayout::_includeChildrenRecursively);
}

} // namespace Vellgate::UI::Core
