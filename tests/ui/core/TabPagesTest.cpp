// Tab pages with their buttons in a row: sharing the row, availability,
// focus and which button is drawn in front.
#include "ToolkitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/TabPage.h"
#include "ui/core/TabPageButton.h"
#include "ui/core/TabPageCollection.h"
#include "ui/core/View.h"
#include "ui/menu/Breadcrumb.h"

using namespace Engine;
using namespace Vellgate;
using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Builds a 900-wide row of three tab buttons with one page each, hands them to a TabPageCollection
// and checks what loading, clicks, focus changes and availability do to them. The fixture's
// constructor does all the wiring, and the tests that select a tab call Loaded first. Two index
// helpers read a button's width and sibling place. A subscription made in the constructor logs tab
// changes into a vector, so tests can compare their order and number.
class TabsView : public View {};

class TabPagesTest : public ToolkitFixture {
protected:
    TabPagesTest() {
        auto& root = Element("View");
        view = root.sceneObject()->AddComponent<TabsView>();
        row = &Element("Row", &root);
        row->setSizeDelta({900, 100});
        rowLayout = row->sceneObject()->AddComponent<HorizontalLayout>();
        // With this spacing and no padding, n buttons share 900 - 30 * (n - 1): 280 each for
        // three, 435 each for two.
        rowLayout->_spacing = 30;
        rowLayout->_padding = {};
        for (int i = 0; i < 3; ++i) {
            auto& buttonRoot = Element("Button" + std::to_string(i), row);
            buttonRoot.setSizeDelta({100, 80});
            auto* button = buttonRoot.sceneObject()->AddComponent<TabPageButton>();
            button->_icon = Element("Icon", &buttonRoot).sceneObject()->AddComponent<Engine::Image>();
            button->_selectedState = Element("Selected", &buttonRoot).sceneObject();
            button->_unselectedState = Element("Unselected", &buttonRoot).sceneObject()->AddComponent<Engine::Button>();
            button->_breadcrumb = Element("Badge", &buttonRoot).sceneObject()->AddComponent<UI::Menu::Breadcrumb>();
            auto* page = Element("Page" + std::to_string(i), &root).sceneObject()->AddComponent<TabPage>();
            page->_tabPageButton = button;
            pages.push_back(page);
        }
        auto& holder = Element("Tabs", &root);
        // The collection is added and filled while its object is off, so whatever it runs on being
        // switched on finds the pages and the row layout in place.
        holder.sceneObject()->SetActive(false);
        tabs = holder.sceneObject()->AddComponent<TabPageCollection>();
        tabs->_tabs = pages;
        tabs->_tabsLayout = rowLayout;
        holder.sceneObject()->SetActive(true);
        changes = tabs->onTabChanged().Subscribe([this](ITab* tab) { changed.push_back(tab); });
    }
    float WidthOf(int i) const {
        return RectTransform::Of(pages[static_cast<std::size_t>(i)]->tabPageButton()->sceneObject())->rect().width;
    }
    int PlaceOf(int i) const {
        return pages[static_cast<std::size_t>(i)]->tabPageButton()->transform()->siblingIndex();
    }

    TabsView* view = nullptr;
    RectTransform* row = nullptr;
    HorizontalLayout* rowLayout = nullptr;
    std::vector<TabPage*> pages;
    TabPageCollection* tabs = nullptr;
    std::vector<ITab*> changed;
    // Declared after changed, so it is destroyed before the vector its handler writes to.
    Subscription changes;
};

TEST_F(TabPagesTest, AvailableButtonsShareTheRow) {
    tabs->Loaded(strings.get(), nullptr, *view);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(WidthOf(i), 280) << i;
    // The row placed them again: 280 wide, 30 apart, from the left.
    EXPECT_NEAR(RectTransform::Of(pages[2]->tabPageButton()->sceneObject())->anchoredPosition().x, 760, 1e-3);
    EXPECT_EQ(pages[1]->strings(), strings.get());

    // After the two calls that follow, this page's button is off and the other two share (900 -
    // 30) / 2 = 435.
    pages[1]->setAvailable(false);
    tabs->EnsureOnlyAvailableTabsAreEnabled();
    tabs->ResizeTabButtons();
    EXPECT_FALSE(pages[1]->tabPageButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(pages[0]->tabPageButton()->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(WidthOf(0), 435);
    EXPECT_FLOAT_EQ(WidthOf(2), 435);
    EXPECT_EQ(tabs->GetAvailableTabs(), (std::vector<TabPage*>{pages[0], pages[2]}));
}

TEST_F(TabPagesTest, WithNoAvailableTabNoButtonIsResized) {
    for (TabPage* page : pages)
        page->setAvailable(false);
    // With no available page there is no count to divide the row by, so the buttons must keep the
    // 100 the fixture gave them.
    tabs->ResizeTabButtons();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(WidthOf(i), 100) << i;
}

TEST_F(TabPagesTest, TheFirstTabStartsActiveAndAClickSelectsAnother) {
    tabs->Loaded(strings.get(), nullptr, *view);
    // The first tab is asserted only after a frame has run, and it must be reported exactly once.
    runtime.RunFrame();
    ASSERT_EQ(tabs->activeTab(), pages[0]);
    EXPECT_EQ(changed, (std::vector<ITab*>{pages[0]}));
    EXPECT_TRUE(pages[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(pages[1]->sceneObject()->activeSelf());
    // A page swaps two objects: the selected one shows activeTab and hides its select button,
    // while the others still offer theirs.
    EXPECT_FALSE(pages[0]->selectTabButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(pages[0]->activeTab()->activeSelf());
    EXPECT_TRUE(pages[1]->selectTabButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(pages[0]->tabPageButton()->breadcrumb()->seen());

    pages[2]->selectTabButton()->Click();
    EXPECT_EQ(tabs->activeTab(), pages[2]);
    EXPECT_EQ(changed.back(), pages[2]);
    // The icons fade and scale over 0.15 s.
    tweens.Update(0.2f, 0.2f);
    // 0.2 s is past the end of the tweens, so the icons hold their end values: alpha 1 and scale
    // 1.2 when selected, 0.5 and 1 when not.
    EXPECT_FLOAT_EQ(pages[2]->tabPageButton()->icon()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(pages[0]->tabPageButton()->icon()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(pages[2]->tabPageButton()->icon()->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(pages[0]->tabPageButton()->icon()->transform()->localScale().x, 1.0f);
}

TEST_F(TabPagesTest, LosingFocusSwitchesEveryPageOffAndRegainingItBringsTheTabBack) {
    tabs->Loaded(strings.get(), nullptr, *view);
    runtime.RunFrame();
    tabs->SetActiveTab(pages[1]);
    changed.clear();
    // Clears the seen flags left by the selections above, so that a true flag further down can
    // only come from regaining focus.
    tabs->ResetTabsSeen();
    tabs->LostFocus();
    EXPECT_EQ(changed, (std::vector<ITab*>{nullptr}));
    EXPECT_EQ(tabs->activeTab(), nullptr);
    for (TabPage* page : pages)
        EXPECT_FALSE(page->sceneObject()->activeSelf());
    EXPECT_FALSE(tabs->tabsSeen()[pages[1]]);

    tabs->GainedFocus();
    EXPECT_EQ(changed, (std::vector<ITab*>{nullptr, pages[1]}));
    EXPECT_EQ(tabs->activeTab(), pages[1]);
    EXPECT_TRUE(pages[1]->sceneObject()->activeSelf());
    EXPECT_TRUE(tabs->tabsSeen()[pages[1]]) << "reactivated after focus counts as seen";
    EXPECT_FALSE(tabs->tabsSeen()[pages[0]]);
}

TEST_F(TabPagesTest, TheActiveButtonIsDrawnInFrontAndGoesBackToItsPlaceAfter) {
    tabs->Loaded(strings.get(), nullptr, *view);
    tabs->SetActiveTab(pages[0]);
    // The button order goes from 0 1 2 to 1 2 0 with page 0 active, 0 2 1 with page 1 active, and
    // 0 1 2 again with none. The last sibling is drawn on top, so each change has to put the old
    // button back or the places would drift.
    EXPECT_EQ(PlaceOf(0), 2);
    tabs->SetActiveTab(pages[1]);
    EXPECT_EQ(PlaceOf(1), 2);
    EXPECT_EQ(PlaceOf(0), 0);
    tabs->SetActiveTab(nullptr);
    EXPECT_EQ(PlaceOf(0), 0);
    EXPECT_EQ(PlaceOf(1), 1);
    EXPECT_EQ(PlaceOf(2), 2);
}

} // namespace
