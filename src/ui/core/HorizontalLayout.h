#pragma once
// A row: its children side by side from the left, spacing apart, the row
// placed inside the padding by the child alignment. Each child hangs on the
// layout's left edge (its x anchors set to 0) and is placed by what it
// shows: its own rectangle and, by default, its active descendants; with
// _snapToLabelContent a label child by its text's preferred width.
//
// The row's width (sum of widths plus the gaps; an empty row gives minus
// the spacing) is calculatedWidth(); with _setSizeToContent the layout
// takes that width plus the horizontal padding and centres again.
// The widths summed are measured in the layout's space and the extents used
// for placing in the child's own space, so a scaled child is summed by its
// shown size and placed by its unscaled one.
//
// Setting spacing places the row again when the value changed. Nothing
// here throws.

#include "ui/core/BaseLayout.h"
#include "ui/core/HorizontalAlignment.h"
#include "ui/core/LayoutPadding.h"

namespace Vellgate::UI::Core {

class HorizontalLayout : public BaseLayout {
public:
    HorizontalAlignment _childAlignment = HorizontalAlignment::Center;
    float _spacing = 0.0f;
    LayoutPadding _padding;
    bool _snapToLabelContent = false;
    bool _includeChildrenRecursively = true;
    bool _includeDisabledChildren = false;

    HorizontalLayout() = default;
    HorizontalLayout(const HorizontalLayout& other) = default;

    float spacing() const { return _spacing; }
    void setSpacing(float value) { SetProperty(_spacing, value); }
    const LayoutPadding& padding() const { return _padding; }
    // A new padding always places again, even with equal numbers.
    void setPadding(const LayoutPadding& value) {
        _padding = value;
        Align_Internal();
    }
    // Puts every child's centre on the layout's vertical middle (for
    // children anchored at the top edge).
    void CenterVertically();
    float GetAlignment() const { return static_cast<float>(_childAlignment) * 0.5f; }

    static void Reflect(Engine::TypeBuilder<HorizontalLayout>& t);

protected:
    void Align_Internal() override;

private:
    // The row's width and its start offset inside a layout of that size.
    void Calculate(float size, float& required, float& start);
    float SetChildHorizontally(Engine::RectTransform& child, float offset);
};

} // namespace Vellgate::UI::Core
