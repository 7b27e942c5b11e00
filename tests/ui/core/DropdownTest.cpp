// The dropdown's open and closed states, choices and listeners, the
// selection across Clear, and the button row's alignment a frame later.
#include "EffectsFixture.h"
#include "core/timing/StaticUpdater.h"
#include "engine/text/Label.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/DropdownController.h"
#include "ui/core/DropdownMenuItem.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Takes a dropdown through opening, choosing and clearing by calling its methods and its entries'
// click handler directly. The fixture builds the scene by hand: an inactive entry as the template,
// and a root whose button row, list and labels are assigned to the controller's fields. Both
// layouts are counting ones that move nothing, so a test can tell in which frame an alignment
// happens. Each test calls Init before it adds entries or toggles, and runs frames where delayed
// work has to take effect.
class CountingLayout : public BaseLayout {
public:
    int aligns = 0;

protected:
    void Align_Internal() override { ++aligns; }
};

class DropdownTest : public EffectsFixture {
protected:
    DropdownTest() {
        // The updater is static, so timers from an earlier test must not run into this one.
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
        Engine::SceneObject* entry = Element("Entry");
        entry->SetActive(false);
        auto* item = entry->AddComponent<DropdownMenuItem>();
        item->_backgroundImage = ImageOn(entry);
        item->_lable = Element("Text", entry->transform())->AddComponent<Engine::Label>();

        Engine::SceneObject* root = Element("Dropdown");
        dropdown = root->AddComponent<DropdownController>();
        dropdown->_itemTemplate = item;
        buttons = Element("Buttons", root->transform())->AddComponent<CountingLayout>();
        dropdown->_buttonLayout = buttons;
        dropdown->_selectedLabel = Element("Selected", buttons->transform())->AddComponent<Engine::Label>();
        dropdown->_checkmark = ImageOn(Element("Check", buttons->transform()));
        dropdown->_dropdownArrow = Element("Arrow", buttons->transform());
        dropdown->_dropdownContainer = Element("List", root->transform());
        list = dropdown->_dropdownContainer->AddComponent<CountingLayout>();
        dropdown->_layout = list;
    }
    // This body runs before the base fixture's members are destroyed, so the last timers still
    // find the runtime and the layouts they align.
    ~DropdownTest() override {
        // The next-frame alignments keep their timers alive until they fire;
        // one pass lets them go before the updater is forgotten.
        if (auto* updater = Vellgate::Core::Timing::StaticUpdater::existing()) updater->UpdateAll(0.02f);
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    }

    bool CheckShown() const { return dropdown->_checkmark->sceneObject()->activeSelf(); }

    DropdownController* dropdown = nullptr;
    CountingLayout* buttons = nullptr;
    CountingLayout* list = nullptr;
};

TEST_F(DropdownTest, InitEndsClosedShowingTheStartText) {
    dropdown->Init();
    EXPECT_FALSE(dropdown->isShowing());
    EXPECT_EQ(dropdown->_selectedLabel->text(), "<style=DropdownPlaceholder>--</style=DropdownPlaceholder>");
    EXPECT_FALSE(CheckShown());
    // -1 is the value while nothing is selected.
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_TRUE(dropdown->items().empty());
}

TEST_F(DropdownTest, ChoosingShowsTheTextTellsEachListenerOnceAndStaysOpen) {
    // Init turns the start entry into item 0; the one added afterwards is appended as item 1,
    // which makes two.
    dropdown->_startItems = {{"18", 18, Engine::Color::White}};
    dropdown->Init();
    dropdown->AddItem("21", 21, Engine::Color::Red);
    ASSERT_EQ(dropdown->items().size(), 2u);
    EXPECT_EQ(dropdown->items()[1]->_backgroundImage->color(), Engine::Color::Red);
    int first = 0, second = 0;
    dropdown->onItemSelected.push_back([&](DropdownMenuItem&) { ++first; });
    dropdown->onItemSelected.push_back([&](DropdownMenuItem&) { ++second; });
    dropdown->ShowDropdown();
    EXPECT_TRUE(dropdown->isShowing());
    // While the list is open the label of the selection is switched off; its text is still updated
    // by the click below.
    EXPECT_FALSE(dropdown->_selectedLabel->sceneObject()->activeSelf());

    dropdown->items()[1]->OnItemClicked();
    EXPECT_EQ(dropdown->_selectedLabel->text(), "21");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(dropdown->value(), 21);
    EXPECT_TRUE(dropdown->isShowing()) << "the owner closes it";
    dropdown->HideDropdown();
    // The check appears when the list is closed with an entry selected; closing without one leaves
    // it off.
    EXPECT_TRUE(CheckShown());
}

TEST_F(DropdownTest, AnEntrySetUpTwiceCallsBoth) {
    dropdown->Init();
    dropdown->AddItem("30", 30, Engine::Color::White);
    int extra = 0;
    // AddItem has already connected the entry to the dropdown. A second Setup adds its callback to
    // that one instead of replacing it, so one click reaches both.
    dropdown->items()[0]->Setup("30", 30, Engine::Color::White, [&](DropdownMenuItem&) { ++extra; });
    int told = 0;
    dropdown->onItemSelected.push_back([&](DropdownMenuItem&) { ++told; });
    dropdown->items()[0]->OnItemClicked();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(extra, 1);
}

TEST_F(DropdownTest, ADestroyedSelectionCountsUntilItsFrameEnds) {
    dropdown->Init();
    dropdown->AddItem("40", 40, Engine::Color::White);
    dropdown->items()[0]->OnItemClicked();
    // The entries are destroyed at the end of the frame, and until then the selected one still
    // supplies its value. Code that reads the value right after Clear gets 40, not -1.
    dropdown->Clear();
    EXPECT_EQ(dropdown->value(), 40) << "within the frame of the Clear";
    Frame(16.0);
    EXPECT_EQ(dropdown->value(), -1);
    dropdown->HideDropdown();
    EXPECT_FALSE(CheckShown());
}

TEST_F(DropdownTest, ToggleTwiceClosesAndAlignsTheButtonsAFrameAfterEach) {
    dropdown->Init();
    // Lets an alignment left over from Init run first, so that it is not counted in the baseline
    // below.
    Frame(16.0);
    const int before = buttons->aligns;
    dropdown->ToggleDropdown();
    EXPECT_TRUE(dropdown->isShowing());
    EXPECT_EQ(buttons->aligns, before) << "not in the same frame";
    Frame(16.0);
    EXPECT_EQ(buttons->aligns, before + 1);
    dropdown->ToggleDropdown();
    EXPECT_FALSE(dropdown->isShowing());
    Frame(16.0);
    // One alignment for each toggle, opening and closing alike, each in the frame after its call.
    EXPECT_EQ(buttons->aligns, before + 2);
}

} // namespace
