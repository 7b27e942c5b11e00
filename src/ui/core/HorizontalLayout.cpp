/*
 * Places children in a row by measuring first and positioning second. Align_Internal filters the
 * children, lets Calculate find the row's width and start, and then passes a running offset
 * through SetChildHorizontally. CenterVertically is a separate pass that changes only the vertical
 * position.
 */
#include "ui/core/HorizontalLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UICalculations.h"

#include <algorithm>

namespace Vellgate::UI::Core {

void HorizontalLayout::Align_Internal() {
    _calculatedWidth = 0.0f;
    Engine::RectTransform& own = rect();
    UICalculations::FilterChildren(own, _children, _reverse, _includeDisabledChildren);
    float required = 0.0f;
    float start = 0.0f;
    Calculate(own.rect().width, required, start);
    _calculatedWidth = required;
    if (_setSizeToContent) {
        _calculatedWidth = required + static_cast<float>(_padding.left + _padding.right);
        own.SetSizeWithCurrentAnchors(0, _calculatedWidth);
        // The resize changes the free space, so the start has to be worked out again from the new
        // width.
        Calculate(own.rect().width, required, start);
    }
    float offset = start;
    for (Engine::RectTransform* child : _children)
        offset = SetChildHorizontally(*child, offset);
}

void HorizontalLayout::Calculate(float size, float& required, float& start) {
    required = 0.0f;
    Engine::RectTransform& own = rect();
    for (Engine::RectTransform* child : _children) {
        const Engine::Bounds b =
            UICalculations::CalculateRelativeUIBounds(&own, child, _snapToLabelContent, _includeChildrenRecursively);
        required += b.size().x + _spacing;
    }
    // Removes the gap added after the last child. Widths 100 and 50 with spacing 10 give 160; in a
    // layout 300 wide with padding 20 on both sides, centred, the start is 20 + (300 - 200) * 0.5
    // = 70.
    required -= _spacing;
    const float left = static_cast<float>(_padding.left);
    start = left + (size - (left + static_cast<float>(_padding.right) + required)) * GetAlignment();
}

float HorizontalLayout::SetChildHorizontally(Engine::RectTransform& child, float offset) {
    child.setAnchorMin({0.0f, child.anchorMin().y});
    child.setAnchorMax({0.0f, child.anchorMax().y});
    const Engine::Bounds self = UICalculations::CalculateRelativeUIBounds(&child, &child, _snapToLabelContent, false);
    const Engine::Bounds all =
        UICalculations::CalculateRelativeUIBounds(&child, &child, _snapToLabelContent, _includeChildrenRecursively);
    // Extents to either side of the pivot, at least as wide as the child itself. With 50 on both
    // sides and offset 70, the pivot lands at 120 and the next child starts at 170 plus the
    // spacing.
    const float left = std::max(-all.min().x, -self.min().x);
    const float right = std::max(all.max().x, self.max().x);
    SetAnchoredPosition(child, {offset + left, child.anchoredPosition().y});
    return offset + left + right + _spacing;
}

void HorizontalLayout::CenterVertically() {
    Engine::RectTransform& own = rect();
    UICalculations::FilterChildren(own, _children, _reverse, _includeDisabledChildren);
    const float height = own.rect().height;
    for (Engine::RectTransform* child : _children) {
        // The pivot term makes the centre, not the pivot, land in the middle: in a layout 200
        // high, a child 40 high gets -100 with pivot 0.5 and -80 with pivot 1.
        const float y = -((0.5f - child->pivot().y) * child->rect().height + height * 0.5f);
        SetAnchoredPosition(*child, {child->anchoredPosition().x, y});
    }
}

void HorizontalLayout::Reflect(Engine::TypeBuilder<HorizontalLayout>& t) {
    t.Name("HorizontalLayout")
        .Base<BaseLayout>()
        .Field("_childAlignment", &HorizontalLayout::_childAlignment)
        .Field("_spacing", &HorizontalLayout::_spacing)
        .Field("_padding", &HorizontalLayout::_padding)
        .Field("_snapToLabelContent", &HorizontalLayout::_snapToLabelContent)
        .Field("_includeChildrenRecursively", &HorizontalLayout::_includeChildrenRecursively)
        .Field("_includeDisabledChildren", &HorizontalLayout::_includeDisabledChildren);
}

} // namespace Vellgate::UI::Core
