#pragma once
// A column: its children one above the other, spacing apart, the first
// child on top, the column placed inside the padding by the child
// alignment (with Top all free space lies below the column). Each child
// hangs on the layout's bottom edge (its y anchors set to 0) and is placed
// by what it shows: its own rectangle and, by default, its active
// descendants; with _snapToLabelContent a label child by its text's size.
//
// The column's height (sum of heights plus the gaps; an empty column gives
// minus the spacing) is calculatedHeight(); with _setSizeToContent the
// layout takes that height plus the vertical padding, never less than
// _minimumSize (whether or not _enforceMinimumSize is set; the flag only
// says the minimum is meant), and places again. Heights are summed in the
// layout's space and the extents used for placing in the child's own
// space, so a scaled child is summed by its shown size and placed by its
// unscaled one.
//
// Setting spacing places the column again when the value changed; setting
// padding always does. Nothing here throws.

#include "ui/core/BaseLayout.h"
#include "ui/core/LayoutPadding.h"
#include "ui/core/VerticalAlignment.h"

namespace Vellgate::UI::Core {

class VerticalLayout : public BaseLayout {
public:
    bool _enforceMinimumSize = false;
    float _minimumSize = 0.0f;
    VerticalAlignment _childAlignment = VerticalAlignment::Center;
    float _spacing = 0.0f;
    LayoutPadding _padding;
    bool _snapToLabelContent = false;
    bool _includeChildrenRecursively = true;

    VerticalLayout() = default;
    VerticalLayout(const VerticalLayout& other) = default;

    bool enforcingMinimumSize() const { return _setSizeToContent && _enforceMinimumSize; }
    float spacing() const { return _spacing; }
    void setSpacing(float value) { SetProperty(_spacing, value); }
    const LayoutPadding& padding() const { return _padding; }
    // A new padding always places again, even with equal numbers.
    void setPadding(const LayoutPadding& value) {
        _padding = value;
        Align_Internal();
    }
    // Puts every child's anchored x at 0, keeping y.
    void CenterHorizontally();

    static void Reflect(Engine::TypeBuilder<VerticalLayout>& t);

protected:
    void Align_Internal() override;

private:
    // The column's height and its start offset inside a layout of that size.
    void Measure(float size, float& required, float& start);
    float SetChildVertically(Engine::RectTransform& child, float offset);
};

} // namespace Vellgate::UI::Core
