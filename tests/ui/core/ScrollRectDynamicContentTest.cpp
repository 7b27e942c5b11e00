// Rows of a scroll view's content switched by how far they are from the
// viewport, for a content 3000 high behind a viewport 1000 high.
#include "ui/core/ScrollRectDynamicContent.h"

#include "EffectsFixture.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/ScrollRectDynamicIgnored.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Builds a view with a scroll rect, its content and the component under test. The tests add cells,
// move the content and read which cells are active.
class ScrollRectDynamicContentTest : public EffectsFixture {
protected:
    ScrollRectDynamicContentTest() {
        view = Element("View");
        Engine::RectTransform::Of(view)->setSizeDelta(Engine::Vector2(600.0f, 1000.0f));
        scroll = view->AddComponent<Engine::ScrollRect>();
        content = Engine::RectTransform::Of(Element("Content", view->transform()));
        // Anchors and pivot sit on the top edge, so y 0 lines up the content's top with the view's
        // top, and scrolling down raises y, up to 2000 at the end of the content.
        content->setAnchorMin(Engine::Vector2(0.0f, 1.0f));
        content->setAnchorMax(Engine::Vector2(1.0f, 1.0f));
        content->setPivot(Engine::Vector2(0.5f, 1.0f));
        content->setSizeDelta(Engine::Vector2(0.0f, 3000.0f));
        content->setAnchoredPosition(Engine::Vector2(0.0f));
        scroll->setContent(content);
        dynamic = view->AddComponent<ScrollRectDynamicContent>();
    }
    // A cell whose pivot sits at y in the content's space; an inner child
    // makes it a frame around one content object.
    Engine::SceneObject* Cell(float y, float height, bool framed = false) {
        Engine::SceneObject* cell = Element("Cell", content);
        auto* rect = Engine::RectTransform::Of(cell);
        // Anchored to the content's top, so a cell further down has a lower, negative y.
        rect->setAnchorMin(Engine::Vector2(0.5f, 1.0f));
        rect->setAnchorMax(Engine::Vector2(0.5f, 1.0f));
        rect->setSizeDelta(Engine::Vector2(100.0f, height));
        rect->setAnchoredPosition(Engine::Vector2(0.0f, y));
        if (framed) Element("Inner", cell->transform());
        return cell;
    }
    // The position is set first and the change reported after it, so the listener works with the
    // new value.
    void ScrollTo(float y) {
        content->setAnchoredPosition(Engine::Vector2(0.0f, y));
        scroll->NotifyValueChanged();
    }

    Engine::SceneObject* view = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    ScrollRectDynamicContent* dynamic = nullptr;
};

TEST_F(ScrollRectDynamicContentTest, RowIsActiveStrictlyInsideTheViewportAndItsMargins) {
    Engine::SceneObject* cell = Cell(-1200.0f, 200.0f);
    // Called directly because the base value is read before any scrolling.
    dynamic->Refresh();
    EXPECT_FLOAT_EQ(dynamic->minValue(), 500.0f);
    struct Row {
        float y;
        bool active;
    };
    // Both limits are outside the active range: 450 and 1750 switch the cell off, 451 and 1749
    // switch it on.
    const Row rows[] = {{450.0f, false}, {451.0f, true},   {1100.0f, true},
                        {1749.0f, true}, {1750.0f, false}, {0.0f, false}};
    for (const Row& row : rows) {
        ScrollTo(row.y);
        EXPECT_EQ(cell->activeSelf(), row.active) << "y " << row.y;
    }
}

TEST_F(ScrollRectDynamicContentTest, CentredPivotGivesItsBaseValue) {
    content->setPivot(Engine::Vector2(0.5f, 0.5f));
    Cell(-100.0f, 100.0f);
    dynamic->Refresh();
    // Against 500 for the top pivot, the base drops by 1500, half the content's height of 3000.
    EXPECT_FLOAT_EQ(dynamic->minValue(), -1000.0f);
}

TEST_F(ScrollRectDynamicContentTest, EqualYFormsOneRowAndAnAddedCellCollectsAgain) {
    Engine::SceneObject* a = Cell(-1200.0f, 150.0f);
    Engine::SceneObject* b = Cell(-1200.0f, 200.0f, true);
    // Half a unit away from the other two is enough for a row of its own.
    Cell(-1200.5f, 100.0f);
    Engine::SceneObject* ignored = Cell(-2900.0f, 100.0f);
    // Added before the first scroll, which collects the cells. Counted as a cell, this one would
    // make a third row.
    ignored->AddComponent<ScrollRectDynamicIgnored>();
    ScrollTo(0.0f);
    ASSERT_EQ(dynamic->rows().size(), 2u) << "equal y: one row; any difference: another";
    // The row at -1200 holds heights 150 and 200 and keeps the larger one.
    EXPECT_FLOAT_EQ(dynamic->rows().begin()->second.maxSize, 200.0f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf()) << "a frame keeps its place";
    EXPECT_FALSE(b->transform()->GetChild(0)->sceneObject()->activeSelf()) << "its content is switched";
    EXPECT_TRUE(ignored->activeSelf()) << "an ignored child keeps its state";

    // Switched on behind the component's back. The row is still inactive at y 10, so nothing is
    // written and the cell stays on.
    a->SetActive(true); // states are written only when they change
    ScrollTo(10.0f);
    EXPECT_TRUE(a->activeSelf());
    // The new cell makes the next scroll collect again. The remembered states are dropped, so the
    // cell switched on by hand goes off.
    Cell(-200.0f, 100.0f);
    ScrollTo(20.0f);
    EXPECT_EQ(dynamic->rows().size(), 3u);
    EXPECT_FALSE(a->activeSelf()) << "a new collection writes every row again";
}

} // namespace
