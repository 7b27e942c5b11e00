// Columns, grids and label snapping placing real canvas elements, with the
// numbers a designer reads off the layout.
#include "SourceTree.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/IgnoreLayout.h"
#include "ui/core/UICalculations.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

// These tests place real rectangles with a vertical column and a grid, and measure labels by their
// text. A test sets fields on the layout, calls Align and reads the positions and sizes written to
// the children and the container. Fields written directly need that Align call, while the column's
// setters place the children themselves when it is needed. Positions are read as anchored
// positions of centred pivots, so the numbers are the centres of the children, counted up from the
// bottom edge in a column and down from the top as negative values in a grid.
RectTransform& Element(const std::string& name, Vector2 size, Transform* parent = nullptr) {
    auto* rt = RectTransform::Of(RectTransform::Create(name, parent));
    rt->setSizeDelta(size);
    return *rt;
}

// A column 200 high with children 40 (first) and 60 (second) high, centred
// pivots, spacing 10, padding 5 top and bottom.
class ColumnTest : public ::testing::Test {
protected:
    ColumnTest() {
        column = &Element("Column", {100, 200});
        layout = column->sceneObject()->AddComponent<VerticalLayout>();
        layout->_spacing = 10;
        layout->_padding.top = 5;
        layout->_padding.bottom = 5;
        first = &Element("First", {50, 40}, column);
        second = &Element("Second", {50, 60}, column);
    }
    // With a centred pivot and anchors on the bottom edge, this is the height of the child's
    // centre above the bottom of the column.
    static float Y(const RectTransform* rt) { return rt->anchoredPosition().y; }

    Runtime runtime;
    RectTransform* column = nullptr;
    VerticalLayout* layout = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
};

TEST_F(ColumnTest, TheFirstChildEndsOnTopWithTheFreeSpaceWhereTheAlignmentPutsIt) {
    struct Case {
        const char* name;
        VerticalAlignment alignment;
        bool sizeToContent;
        float height, secondY, firstY;
    };
    // Size to content: 40 + 10 + 60 + 5 + 5 = 120; second spans 5..65, first 75..115.
    // Top in 200: the free 80 lie below; second spans 85..145, first 155..195.
    for (const Case& c : {Case{"size to content", VerticalAlignment::Center, true, 120, 35, 95},
                          Case{"top in 200", VerticalAlignment::Top, false, 200, 115, 175},
                          Case{"centre in 200", VerticalAlignment::Center, false, 200, 75, 135},
                          Case{"bottom in 200", VerticalAlignment::Bottom, false, 200, 35, 95}}) {
        // The case that sizes to content leaves the column 120 high, so the height is put back to
        // 200 before each case.
        column->setSizeDelta({100, 200});
        layout->_childAlignment = c.alignment;
        layout->_setSizeToContent = c.sizeToContent;
        // Centred in 200: the paddings leave 190, the children with their spacing need 110, and
        // half of the free 80 goes below. Second then spans 45..105 with its centre at 75, and
        // first 115..155 with its centre at 135. At the bottom, second starts right on the padding
        // and spans 5..65.
        layout->Align();
        EXPECT_FLOAT_EQ(column->rect().height, c.height) << c.name;
        EXPECT_NEAR(Y(second), c.secondY, 1e-3) << c.name;
        EXPECT_NEAR(Y(first), c.firstY, 1e-3) << c.name;
        // The measured height includes the two paddings only when the column sizes to content: 120
        // with them, 110 without.
        EXPECT_FLOAT_EQ(layout->calculatedHeight(), c.sizeToContent ? 120.0f : 110.0f) << c.name;
        // Children hang on the bottom edge.
        EXPECT_EQ(first->anchorMin().y, 0.0f);
        EXPECT_EQ(first->anchorMax().y, 0.0f);
    }
}

TEST_F(ColumnTest, AnEmptyColumnMeasuresMinusTheSpacingAndSizesToNothingOrTheMinimum) {
    // One child is inactive and the other ignored, so no child counts. The height is then no
    // children plus minus one spacing, which is -10.
    first->sceneObject()->SetActive(false);
    second->sceneObject()->AddComponent<IgnoreLayout>();
    second->setAnchoredPosition({3, 4});
    layout->_padding = {};
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedHeight(), -10);
    EXPECT_EQ(second->anchoredPosition(), Vector2(3, 4)); // ignored: neither measured nor moved

    // The measured -10 is not written to the rectangle, whose height stops at 0.
    layout->_setSizeToContent = true;
    layout->Align();
    EXPECT_FLOAT_EQ(column->rect().height, 0);

    // The minimum applies whenever the column sizes to content, the flag
    // only says it is meant.
    layout->_minimumSize = 300;
    layout->_enforceMinimumSize = false;
    first->sceneObject()->SetActive(true);
    // The one active child is 40 high, far below the minimum, so the column takes 300 even with
    // the flag off.
    layout->Align();
    EXPECT_FLOAT_EQ(column->rect().height, 300);
    EXPECT_FALSE(layout->enforcingMinimumSize());
}

TEST_F(ColumnTest, SettersPlaceAgainOnlyOnChange) {
    layout->Align();
    // First is moved away by hand as a marker: it stays at 0 if nothing is placed and returns to
    // 135 if the column places its children again.
    first->setAnchoredPosition({0, 0});
    layout->setSpacing(10); // same value: nothing placed
    EXPECT_EQ(Y(first), 0.0f);
    layout->setPadding(layout->padding()); // a padding always places
    EXPECT_NEAR(Y(first), 135, 1e-3);
    // The free space is 190 - 130 = 60. Half of it on top of the padding of 5 gives the start at
    // 35.
    layout->setSpacing(30); // required 130: start 35, second at 65, first at 145
    EXPECT_NEAR(Y(second), 65, 1e-3);
    EXPECT_NEAR(Y(first), 145, 1e-3);
}

TEST_F(ColumnTest, AMoveBelowOneHundredthIsNotWritten) {
    layout->Align();
    // First is 0.005 away from its place at 135 and is left there, while second is 0.02 away from
    // 75 and is put back. Small rounding differences therefore cause no new writes.
    first->setAnchoredPosition({0, 135.005f});
    second->setAnchoredPosition({0, 75.02f});
    layout->Align();
    EXPECT_FLOAT_EQ(Y(first), 135.005f);
    EXPECT_NEAR(Y(second), 75, 1e-3);
}

// A grid of 100 x 100 cells, spacing 10, in a rectangle 330 wide.
class GridTest : public ::testing::Test {
protected:
    GridTest() {
        grid = &Element("Grid", {330, 500});
        layout = grid->sceneObject()->AddComponent<HGridLayout>();
        layout->_spacing = {10, 10};
    }
    // Children are added to those already in the list, and the names start again at Cell0 on each
    // call, so a test must find cells by index and not by name.
    void AddChildren(int n) {
        for (int i = 0; i < n; ++i)
            children.push_back(&Element("Cell" + std::to_string(i), {100, 100}, grid));
    }
    Vector2 At(int i) const { return children[static_cast<std::size_t>(i)]->anchoredPosition(); }

    Runtime runtime;
    RectTransform* grid = nullptr;
    HGridLayout* layout = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(GridTest, FlexibleCellsFillRowsFromTheStartCorner) {
    // With cells of 100 and gaps of 10, a width of 330 holds three columns, which take 320. Seven
    // children then need three rows, and the last row holds only child 6.
    AddChildren(7);
    struct Case {
        HGridLayout::Corner corner;
        HGridLayout::Axis axis;
        int index;
        Vector2 position;
    };
    for (const Case& c : {
             Case{HGridLayout::Corner::UpperLeft, HGridLayout::Axis::Horizontal, 3, {50, -160}},
             Case{HGridLayout::Corner::UpperLeft, HGridLayout::Axis::Horizontal, 6, {50, -270}},
             // Lower right: child 0 in the last column of the last row.
             Case{HGridLayout::Corner::LowerRight, HGridLayout::Axis::Horizontal, 0, {270, -270}},
             Case{HGridLayout::Corner::UpperRight, HGridLayout::Axis::Horizontal, 0, {270, -50}},
             // Vertical: 500 high holds 4 rows, so child 3 ends the first column.
             Case{HGridLayout::Corner::UpperLeft, HGridLayout::Axis::Vertical, 3, {50, -380}},
             Case{HGridLayout::Corner::UpperLeft, HGridLayout::Axis::Vertical, 4, {160, -50}},
         }) {
        layout->_startCorner = c.corner;
        layout->_startAxis = c.axis;
        // Child 3 from the upper left opens the second row: x is 50, and y is -(110 + 50) = -160.
        // From the lower right, child 0 lands in the third column at 220 + 50 = 270 and in the
        // third row at -(220 + 50) = -270.
        layout->Align();
        EXPECT_NEAR(At(c.index).x, c.position.x, 1e-3) << static_cast<int>(c.corner) << "/" << c.index;
        EXPECT_NEAR(At(c.index).y, c.position.y, 1e-3) << static_cast<int>(c.corner) << "/" << c.index;
    }
    // The loop ends with the vertical axis, where seven children would fill two columns of up to
    // four rows. Going back to rows gives the 3 x 3 block, 3 * 110 - 10 = 320 each way.
    layout->_startCorner = HGridLayout::Corner::UpperLeft;
    layout->_startAxis = HGridLayout::Axis::Horizontal;
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), 320);
    EXPECT_FLOAT_EQ(layout->calculatedHeight(), 320);
    // Children are placed, never sized, and anchored at the upper left.
    EXPECT_EQ(children[0]->rect().size(), Vector2(100, 100));
    EXPECT_EQ(children[0]->anchorMin(), Vector2(0, 1));
}

TEST_F(GridTest, FixedColumnCountTakesAsManyRowsAsNeeded) {
    layout->_constraint = HGridLayout::Constraint::FixedColumnCount;
    // Five children in two columns need three rows: 2 * 110 - 10 = 210 wide and 3 * 110 - 10 = 320
    // high. A single child gives a width of 100, so only columns in use are measured and not the
    // two allowed.
    layout->_constraintCount = 2;
    layout->_setSizeToContent = true;
    struct Case {
        int children;
        float width, height;
    };
    for (const Case& c : {Case{5, 210, 320}, Case{2, 210, 100}, Case{1, 100, 100}}) {
        // The children of earlier cases stay in the list but are switched off, since inactive
        // children take no cell. Without this the second case would count seven.
        for (RectTransform* child : children)
            child->sceneObject()->SetActive(false);
        AddChildren(c.children);
        layout->Align();
        EXPECT_FLOAT_EQ(grid->rect().width, c.width) << c.children;
        EXPECT_FLOAT_EQ(grid->rect().height, c.height) << c.children;
    }
}

TEST_F(GridTest, AnEmptyGridSizesToMinusTheSpacingPlusThePadding) {
    // The padding adds 10 to the width and 14 to the height, so a mix-up of the two axes would
    // show in the results.
    layout->_padding = {5, 5, 7, 7};
    layout->_setSizeToContent = true;
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), 0);    // −10 + 10 on the main axis
    EXPECT_FLOAT_EQ(layout->calculatedHeight(), 114); // one (empty) row: 100 + 14
}

TEST_F(GridTest, ChildAlignmentMovesTheBlockAndConstraintCountStoresAtLeastOne) {
    AddChildren(2);
    layout->_childAlignment = TextAnchor::MiddleCenter;
    // The free space is 120 across and 400 down, and half of each comes before the block. Child 0
    // has its centre 50 further in, at 110 and -250.
    layout->Align();
    // Block 210 x 100 in 330 x 500: starts at (60, 200).
    EXPECT_NEAR(At(0).x, 110, 1e-3);
    EXPECT_NEAR(At(0).y, -250, 1e-3);

    // A count of 0 is raised to 1 when it is stored, so the fixed row constraint set next has one
    // row to work with.
    layout->setConstraintCount(0);
    EXPECT_EQ(layout->constraintCount(), 1);
    layout->setConstraint(HGridLayout::Constraint::FixedRowCount);
    // The second child's centre is at 60 + 110 + 50 = 220.
    EXPECT_NEAR(At(1).x, 220, 1e-3); // one row of two, the block still centred
}

class SnapTest : public ::testing::Test {
protected:
    // The rectangle is 100 x 100 around its centre, so its edges lie at -50 and 50 in the parent.
    // A real font is loaded because the measured size depends on its glyphs.
    Label& NewLabel(TextAnchor alignment, Transform* parent) {
        auto& rt = Element("Label", {100, 100}, parent);
        auto* label = rt.sceneObject()->AddComponent<Label>();
        label->setFont(Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf")));
        label->setFontSize(20);
        label->setText("Go");
        label->setAlignment(alignment);
        return *label;
    }
    Runtime runtime;
};

TEST_F(SnapTest, ALabelIsMeasuredByItsTextOnTheSideItsAlignmentKeeps) {
    // The flags tell which edges of the full rectangle the measured bounds still touch. The
    // centred label touches none, since its text is smaller than the rectangle both ways.
    struct Case {
        TextAnchor alignment;
        bool keepsLeft, keepsRight, keepsBottom, keepsTop;
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, true, false, true, false},
                          Case{TextAnchor::MiddleCenter, false, false, false, false},
                          Case{TextAnchor::LowerRight, false, true, false, true}}) {
        // Each case gets a parent of its own, so the labels of earlier cases cannot affect the
        // bounds.
        auto& parent = Element("Parent", {400, 400});
        Label& label = NewLabel(c.alignment, &parent);
        const Vector2 text = label.preferredSize();
        // The text has to be smaller than the rectangle. Otherwise both ways of measuring would
        // give the same bounds and the checks below would prove nothing.
        ASSERT_LT(text.x, 100.0f);
        ASSERT_LT(text.y, 100.0f);
        const Bounds b =
            UICalculations::CalculateRelativeUIBounds(&parent, RectTransform::Of(label.sceneObject()), true, false);
        const int row = static_cast<int>(c.alignment);
        EXPECT_NEAR(b.size().x, text.x, 1e-3) << row;
        EXPECT_NEAR(b.size().y, text.y, 1e-3) << row;
        // Edges are compared exactly, unlike the sizes above. An edge that is kept must still be
        // the rectangle's own value and not one worked out again from the text.
        EXPECT_EQ(b.min().x == -50.0f, c.keepsLeft) << row;
        EXPECT_EQ(b.max().x == 50.0f, c.keepsRight) << row;
        EXPECT_EQ(b.min().y == -50.0f, c.keepsBottom) << row;
        EXPECT_EQ(b.max().y == 50.0f, c.keepsTop) << row;
        // Without snapping the rectangle counts.
        const Bounds whole =
            UICalculations::CalculateRelativeUIBounds(&parent, RectTransform::Of(label.sceneObject()), false, false);
        EXPECT_EQ(whole.size(), Vector3(100, 100, 0));
    }
}

} // namespace
