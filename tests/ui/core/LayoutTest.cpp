// Rows, anchors, equal cells and grid fillers placing real canvas elements.
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/FitChildrenInRect.h"
#include "ui/core/GridFillerModule.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IgnoreLayout.h"
#include "ui/core/RectTransformAnchor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

// Every caller constructs a Runtime before its first call here. In the fixtures the runtime member
// is initialised before the constructor body runs, so the elements are made in a live scene. The
// returned reference points at the scene's own component, not at a copy. Without a parent the
// element becomes a root of its own.
RectTransform& Element(const std::string& name, Vector2 size, Transform* parent = nullptr) {
    auto* rt = RectTransform::Of(RectTransform::Create(name, parent));
    rt->setSizeDelta(size);
    return *rt;
}

// A 300 x 100 row with children 100 and 50 wide, spacing 10, padding 5/15.
class RowTest : public ::testing::Test {
protected:
    // The spacing and padding are written straight into the fields, and nothing here asks for a
    // placement. Each test therefore changes what it needs first and then calls Align itself.
    // Sibling order is creation order, so Wide comes before Narrow.
    RowTest() {
        row = &Element("Row", {300, 100});
        layout = row->sceneObject()->AddComponent<HorizontalLayout>();
        layout->_spacing = 10;
        layout->_padding.left = 5;
        layout->_padding.right = 15;
        wide = &Element("Wide", {100, 40}, row);
        narrow = &Element("Narrow", {50, 40}, row);
    }
    // The checked x is the centre of a child, measured from the left edge of the row. A 100 wide
    // child that starts at 65 therefore reads 115.
    float X(const RectTransform* rt) const { return rt->anchoredPosition().x; }

    Runtime runtime;
    RectTransform* row = nullptr;
    HorizontalLayout* layout = nullptr;
    RectTransform* wide = nullptr;
    RectTransform* narrow = nullptr;
};

// The content is 100 + 10 + 50 = 160 wide, and the padding leaves 300 - 20 - 160 = 120 free.
// Centred, the row starts at 5 + 60 = 65, which puts the centres at 65 + 50 = 115 and 65 + 110 +
// 25 = 200. Left starts at 5, and Right at 300 - 15 - 160 = 125.
TEST_F(RowTest, AlignmentPlacesTheRowInsideThePadding) {
    struct Case {
        HorizontalAlignment alignment;
        float wideX, narrowX;
    };
    for (const Case& c : {Case{HorizontalAlignment::Center, 115, 200}, Case{HorizontalAlignment::Left, 55, 140},
                          Case{HorizontalAlignment::Right, 175, 260}}) {
        layout->_childAlignment = c.alignment;
        layout->Align();
        // With a fixed row width the measured value leaves the padding out, and it is the same for
        // all three alignments.
        EXPECT_FLOAT_EQ(layout->calculatedWidth(), 160) << static_cast<int>(c.alignment);
        EXPECT_NEAR(X(wide), c.wideX, 1e-3) << static_cast<int>(c.alignment);
        EXPECT_NEAR(X(narrow), c.narrowX, 1e-3) << static_cast<int>(c.alignment);
        // The children hang on the layout's left edge.
        EXPECT_EQ(wide->anchorMin().x, 0.0f);
        EXPECT_EQ(wide->anchorMax().x, 0.0f);
    }
}

// The row shrinks from 300 to 160 + 5 + 15 = 180. Placement has to use the new width: with 300 the
// first child would still land on 115 instead of 55. In this mode calculatedWidth includes the
// padding, unlike the 160 measured for a row of fixed size.
TEST_F(RowTest, SizeToContentTakesTheRowWidthAndCentresAgain) {
    layout->_setSizeToContent = true;
    layout->Align();
    EXPECT_FLOAT_EQ(row->rect().width, 180);
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), 180);
    EXPECT_NEAR(X(wide), 55, 1e-3); // S = 5
    EXPECT_NEAR(X(narrow), 140, 1e-3);
}

// Spacing counts once less than there are children, so zero children give -1 x 10. The negative
// value is not clamped, and it also goes into the size of the row when that follows the content.
TEST_F(RowTest, AnEmptyRowMeasuresMinusTheSpacing) {
    wide->sceneObject()->SetActive(false);
    narrow->sceneObject()->SetActive(false);
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), -10);
    layout->_setSizeToContent = true;
    layout->Align();
    EXPECT_FLOAT_EQ(row->rect().width, 10); // 5 + 15 - 10
}

// Both extra children are 70 wide. If either were counted, the row would grow by 80 and Wide would
// move from 115 to 75. Their odd positions show that neither coordinate is written.
TEST_F(RowTest, IgnoredAndInactiveChildrenKeepTheirPlaceAndAreNotCounted) {
    auto& ignored = Element("Ignored", {70, 40}, row);
    ignored.sceneObject()->AddComponent<IgnoreLayout>();
    ignored.setAnchoredPosition({-33, 7});
    auto& inactive = Element("Inactive", {70, 40}, row);
    inactive.setAnchoredPosition({-44, 8});
    inactive.sceneObject()->SetActive(false);
    layout->Align();
    EXPECT_NEAR(X(wide), 115, 1e-3);
    EXPECT_NEAR(X(narrow), 200, 1e-3);
    EXPECT_EQ(ignored.anchoredPosition(), Vector2(-33, 7));
    EXPECT_EQ(inactive.anchoredPosition(), Vector2(-44, 8));

    // Included on request, the inactive child takes its place in the row.
    layout->_includeDisabledChildren = true;
    // Now the width is 100 + 50 + 70 + 2 x 10 = 240. The child with IgnoreLayout stays out even
    // here, otherwise the sum would be 320.
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), 240);
}

// The first Align gives 115 and 200. Wide is then 0.005 off its place, which is under the
// threshold, so it keeps 115.005. Narrow is 0.02 off and is put back on 200.
TEST_F(RowTest, AMoveBelowOneHundredthIsNotWritten) {
    layout->Align();
    wide->setAnchoredPosition({115.005f, 3});
    narrow->setAnchoredPosition({200.02f, 3});
    layout->Align();
    EXPECT_FLOAT_EQ(X(wide), 115.005f);
    EXPECT_NEAR(X(narrow), 200, 1e-3);
}

// The row still starts at 65, because its total width does not depend on the order. Narrow takes
// 65 to 115 with its centre at 90, and Wide follows after the spacing from 125 to 225 with its
// centre at 175.
TEST_F(RowTest, ReversePlacesTheLastSiblingFirst) {
    layout->_reverse = true;
    layout->Align();
    EXPECT_NEAR(X(narrow), 90, 1e-3);
    EXPECT_NEAR(X(wide), 175, 1e-3);
}

// The scale doubles the shown width, so the sum is 100 x 2 = 200. The offset to the child's centre
// uses the unscaled width, which gives 0 + 100 / 2 = 50 rather than 100. Padding and spacing are
// zeroed to leave just these two effects.
TEST_F(RowTest, AScaledChildIsSummedByItsShownWidthAndPlacedByItsOwn) {
    narrow->sceneObject()->SetActive(false);
    wide->setLocalScale(Vector3(2, 2, 1));
    layout->_childAlignment = HorizontalAlignment::Left;
    layout->_padding = {};
    layout->_spacing = 0;
    layout->Align();
    EXPECT_FLOAT_EQ(layout->calculatedWidth(), 200);
    EXPECT_NEAR(X(wide), 50, 1e-3);
}

TEST_F(RowTest, ChangingTheSpacingPlacesTheRowAgain) {
    layout->Align();
    // Unlike a write to the field, the setter places the row without another Align call. The
    // content is now 100 + 30 + 50 = 180 wide, so the row starts at 5 + (300 - 180 - 20) / 2 = 55.
    // The centres follow at 55 + 50 = 105 and 55 + 130 + 25 = 210.
    layout->setSpacing(30);
    EXPECT_NEAR(X(wide), 105, 1e-3); // S = 5 + (300 - 200 - 20) / 2 = 45
    EXPECT_NEAR(X(narrow), 210, 1e-3);
}

// Each mode is observed at three moments: on activation, after the first frame, and after a later
// frame once the child has been moved away. WhenEnabled has true at the start because its
// placement on activation still stands, and false afterwards because nothing places the row again.
TEST(BaseLayoutTest, TheModeSelectsWhenARowPlacesItself) {
    struct Case {
        AlignMode mode;
        bool onEnable, atStart, everyFrame;
    };
    for (const Case& c :
         {Case{AlignMode::Off, false, false, false}, Case{AlignMode::WhenEnabled, true, true, false},
          Case{AlignMode::EveryFrame, false, true, true}, Case{AlignMode::EveryLateFrame, false, true, true}}) {
        Runtime runtime;
        auto& row = Element("Row", {300, 100});
        // The row stays inactive until its mode and child are set. Otherwise the enabling would
        // happen before there is a mode to obey or a child to place.
        row.sceneObject()->SetActive(false);
        auto* layout = row.sceneObject()->AddComponent<HorizontalLayout>();
        layout->mode = c.mode;
        auto& child = Element("Child", {100, 40}, &row);
        // One child in a 300 wide row without padding belongs in the middle, at 150.
        auto placed = [&] { return std::abs(child.anchoredPosition().x - 150.0f) < 1e-3f; };
        row.sceneObject()->SetActive(true);
        EXPECT_EQ(placed(), c.onEnable) << "enable, mode " << static_cast<int>(c.mode);
        runtime.RunFrame();
        EXPECT_EQ(placed(), c.atStart) << "start, mode " << static_cast<int>(c.mode);
        // Moving the child off its place makes the next frame tell a row that places itself again
        // from one that was just left alone.
        child.setAnchoredPosition({0, 0});
        runtime.RunFrame();
        EXPECT_EQ(placed(), c.everyFrame) << "frame, mode " << static_cast<int>(c.mode);
    }
}

// Three active cells share 300 less two gaps of 10, so each is 280 / 3 = 93.333 long and the next
// one starts 103.333 further on. Across the axis a cell takes the full 300. The inactive fourth
// child must not count: with it a cell would be 270 / 4 = 67.5.
TEST(FitChildrenInRectTest, EqualCellsAlongEitherAxis) {
    Runtime runtime;
    for (bool horizontal : {true, false}) {
        auto& rect = Element("Fit", {300, 300});
        auto* fit = rect.sceneObject()->AddComponent<FitChildrenInRect>();
        fit->_spacing = 10;
        fit->_horizontal = horizontal;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 3; ++i)
            cells.push_back(&Element("Cell" + std::to_string(i), {20, 20}, &rect));
        Element("Off", {20, 20}, &rect).sceneObject()->SetActive(false);
        fit->Align(true);
        const float expected[] = {0.0f, 103.333f, 206.667f};
        for (int i = 0; i < 3; ++i) {
            const Rect r = cells[static_cast<std::size_t>(i)]->rect();
            const Vector2 p = cells[static_cast<std::size_t>(i)]->anchoredPosition();
            if (horizontal) {
                EXPECT_NEAR(r.width, 93.333f, 1e-3);
                EXPECT_NEAR(r.height, 300, 1e-3);
                EXPECT_NEAR(p.x, expected[i], 1e-3);
                EXPECT_EQ(p.y, 0.0f);
            } else {
                EXPECT_NEAR(r.width, 300, 1e-3);
                EXPECT_NEAR(r.height, 93.333f, 1e-3);
                EXPECT_EQ(p.x, 0.0f);
                EXPECT_NEAR(p.y, expected[i], 1e-3);
                // The vertical cells have their pivot on the bottom edge, so y is where a cell
                // begins and not its centre. The first cell has offset 0.
                EXPECT_EQ(cells[static_cast<std::size_t>(i)]->pivot(), Vector2(0.5f, 0.0f));
            }
        }
    }
}

class GridFillerTest : public ::testing::Test {
protected:
    // The grid hangs in the viewport of the scroll rect, and the filler gets both the layout and
    // the scroll rect, because it needs the column count as well as the visible height. The
    // template stays outside the grid, so it is not one of the grid's children.
    GridFillerTest() {
        auto& view = Element("Scroll", {400, 500});
        scroll = view.sceneObject()->AddComponent<ScrollRect>();
        viewport = &Element("Viewport", {400, 500}, &view);
        scroll->setViewport(viewport);
        grid = &Element("Grid", {400, 500}, viewport);
        layout = grid->sceneObject()->AddComponent<HGridLayout>();
        cellTemplate = Element("Filler", {10, 10}).sceneObject();
        filler = grid->sceneObject()->AddComponent<GridFillerModule>();
        filler->_gridLayout = layout;
        filler->_scrollRect = scroll;
        filler->_cellTemplate = cellTemplate;
    }
    void AddRealCells(int n) {
        for (int i = 0; i < n; ++i)
            Element("Real" + std::to_string(i), {100, 100}, grid);
    }
    // activeCells also keeps cells that are switched off, so its size alone does not tell how many
    // fillers show.
    int ActiveFillers() const {
        int n = 0;
        for (SceneObject* c : filler->activeCells())
            n += c->activeSelf() ? 1 : 0;
        return n;
    }

    Runtime runtime;
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* grid = nullptr;
    HGridLayout* layout = nullptr;
    SceneObject* cellTemplate = nullptr;
    GridFillerModule* filler = nullptr;
};

// The 400 x 500 viewport holds 4 columns and 5 rows of 100 x 100 cells. Of these 20 places 6 are
// taken, so 14 fillers follow at child indices 6 to 19. They must come after the real cells, or
// those would be pushed out of the first places.
TEST_F(GridFillerTest, FillersTopTheGridUpToTheVisibleRowsAfterTheRealCells) {
    AddRealCells(6);
    filler->Refresh();
    EXPECT_EQ(ActiveFillers(), 14); // 4 columns x 5 rows - 6
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid->GetChild(i)->sceneObject()->name(), "Real" + std::to_string(i));
    for (int i = 6; i < 20; ++i)
        EXPECT_EQ(grid->GetChild(i)->sceneObject()->name(), "Filler(Clone)");
    const Rect made = RectTransform::Of(filler->activeCells().front())->rect();
    // The template is 10 x 10, so the size of a made cell comes from the grid.
    EXPECT_EQ(made.size(), Vector2(100, 100));

    // Refreshing again reuses the cells it made.
    filler->Refresh();
    EXPECT_EQ(filler->activeCells().size(), 14u);
    EXPECT_EQ(ActiveFillers(), 14);
}

// Thirty cells need 8 rows, more than the 5 visible ones, so the viewport asks for nothing more.
// The last row holds 30 - 28 = 2 cells, and the other 2 places are filled.
TEST_F(GridFillerTest, RealCellsBeyondTheViewportOnlyFillTheLastRow) {
    AddRealCells(30);
    filler->Refresh();
    EXPECT_EQ(ActiveFillers(), 2); // 8 rows x 4 - 30
}

// The first Refresh makes 14 fillers. At 50 wide the viewport is narrower than one 100 wide cell,
// so there are zero columns, and the second Refresh switches the fillers off but keeps them for
// reuse.
TEST_F(GridFillerTest, NoWholeColumnShowsNoFiller) {
    AddRealCells(6);
    filler->Refresh();
    viewport->setSizeDelta({50, 500});
    filler->Refresh();
    EXPECT_EQ(ActiveFillers(), 0);
    EXPECT_EQ(filler->activeCells().size(), 14u); // kept, never destroyed
}

TEST_F(GridFillerTest, TheGridRefreshesItsFillerBeforePlacing) {
    AddRealCells(6);
    layout->_gridFiller = filler;
    // Align alone must bring the fillers in. If it placed the children first, the new cells would
    // stay unplaced until the next call.
    layout->Align();
    EXPECT_EQ(ActiveFillers(), 14);
    // The last filler sits in the last cell: row 5, column 4.
    const Vector2 last = RectTransform::Of(grid->GetChild(19)->sceneObject())->anchoredPosition();
    // Positions are cell centres measured from the top left, with y going down: 3 x 100 + 50 = 350
    // and -(4 x 100 + 50) = -450.
    EXPECT_NEAR(last.x, 350, 1e-3);
    EXPECT_NEAR(last.y, -450, 1e-3);
}

// Align takes over the target's size and position at once. In WhenEnabled mode it also schedules
// one more placement, which picks up a target that moves afterwards. In EveryFrame mode it
// schedules nothing, so the disabled anchor stays at x = 30 while the target goes to -50.
TEST(RectTransformAnchorTest, CoversItsTargetNowAndOnTheNextFrameUnlessItAlignsEveryFrame) {
    struct Case {
        AlignMode mode;
        bool followsNextFrame;
    };
    for (const Case& c : {Case{AlignMode::WhenEnabled, true}, Case{AlignMode::EveryFrame, false}}) {
        Runtime runtime;
        auto& target = Element("Target", {120, 80});
        target.setAnchoredPosition({30, -20});
        auto& own = Element("Cover", {10, 10});
        auto* anchor = own.sceneObject()->AddComponent<RectTransformAnchor>();
        anchor->_target = &target;
        anchor->mode = c.mode;
        anchor->setEnabled(false); // only the Align call (and what it schedules) moves it
        anchor->Align(false);
        EXPECT_EQ(own.rect().size(), Vector2(120, 80));
        EXPECT_NEAR(own.position().x, target.position().x, 1e-3);
        EXPECT_NEAR(own.position().y, target.position().y, 1e-3);

        target.setAnchoredPosition({-50, 60});
        runtime.RunFrame();
        runtime.RunFrame();
        if (c.followsNextFrame) EXPECT_NEAR(own.position().x, target.position().x, 1e-3) << static_cast<int>(c.mode);
        else EXPECT_NEAR(own.position().x, 30, 1e-3) << static_cast<int>(c.mode);
    }
}

// A null target makes Align leave both position and size as they were.
TEST(RectTransformAnchorTest, WithoutTargetNothingMoves) {
    Runtime runtime;
    auto& own = Element("Cover", {10, 10});
    own.setAnchoredPosition({4, 5});
    own.sceneObject()->AddComponent<RectTransformAnchor>()->Align(true);
    EXPECT_EQ(own.anchoredPosition(), Vector2(4, 5));
    EXPECT_EQ(own.rect().size(), Vector2(10, 10));
}

} // namespace
