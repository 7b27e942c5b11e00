/*
 * Checks the main screen's page handling in two setups. The first gives it a bare list of pages,
 * which covers lookup and change reports without any movement. The second places it over a real
 * page strip, where a page change, a navigation lock, the application's focus and the back key
 * have to pass through the screen to the strip and its pages. Both collect the reported page
 * indexes in a list that is compared whole.
 */
#include "ui/menu/MainScreen.h"

#include "../core/UIFixture.h"
#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/StatusBarManager.h"

namespace Vellgate::UI::Menu::Testing {
namespace {

// A screen without a strip. It starts on page 0, the main page, with the hideout as page 1.
class MainScreenPages : public Core::Testing::UIFixture {
protected:
    MainScreenPages() {
        screen = Element("MainScreen").sceneObject()->AddComponent<MainScreen>();
        main = Element("MainPage").sceneObject()->AddComponent<MainPage>();
        hideout = Element("HideoutPage").sceneObject()->AddComponent<HideoutPage>();
        screen->SetPages({main, hideout});
        changed = screen->onCurrentPageChanged().Subscribe([this](int page) { changes.push_back(page); });
    }
    MainScreen* screen = nullptr;
    MainPage* main = nullptr;
    HideoutPage* hideout = nullptr;
    std::vector<int> changes;
    Engine::Subscription changed;
};

TEST_F(MainScreenPages, AnIndexOutsideThePagesRaisesAndTheClassFormProbes) {
    EXPECT_EQ(screen->pageCount(), 2);
    EXPECT_EQ(screen->GetPage(0), main);
    EXPECT_EQ(screen->GetPage(1), hideout);
    // With two pages the valid indexes are 0 and 1, so these are the nearest ones outside on
    // either side.
    for (int bad : {-1, 2})
        EXPECT_THROW(screen->GetPage(bad), Engine::ArgumentOutOfRangeError) << bad;
    EXPECT_EQ(screen->GetPage<HideoutPage>(), hideout);
    // Setting the pages replaces the former list. Asking by class for a page that is no longer
    // there gives null, unlike the index form, which throws.
    screen->SetPages({main});
    EXPECT_EQ(screen->GetPage<HideoutPage>(), nullptr);
}

TEST_F(MainScreenPages, MovingToAPageOutsideOrTheCurrentOneChangesNothing) {
    // The first two lie outside the list and the third is the page already current. None of them
    // may throw or report, although GetPage throws for such an index.
    screen->SetCurrentPage(5);
    screen->SetCurrentPage(-1);
    screen->SetCurrentPage(0);
    EXPECT_TRUE(changes.empty());
    screen->GoToPage(hideout);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(screen->GetCurrentPageName(), std::optional<std::string>("HideoutPage"));
}

// The screen over a page strip of three pages, 1000 wide.
class MainScreenStrip : public Core::Testing::UIFixture {
protected:
    MainScreenStrip() {
        statusBarManager = Element("StatusBars").sceneObject()->AddComponent<StatusBarManager>();
        screen = Element("MainScreen").sceneObject()->AddComponent<MainScreen>();
        Engine::RectTransform& pager = Element("Pager", false, screen->transform());
        pager.setSizeDelta({1000.0f, 600.0f});
        Engine::RectTransform& content = Element("Content", false, &pager);
        content.setAnchorMin({0.0f, 0.0f});
        content.setAnchorMax({1.0f, 1.0f});
        pager.sceneObject()->AddComponent<Engine::ScrollRect>()->setContent(&content);
        // The strip is handed over before Load and the pages are set only afterwards, so the
        // screen knows its strip when the pages arrive.
        screen->_screenHorizontalScroll = pager.sceneObject()->AddComponent<HorizontalScrollSnap>();
        screen->Load();
        main = Element("MainPage", false).sceneObject()->AddComponent<MainPage>();
        hideout = Element("HideoutPage", false).sceneObject()->AddComponent<HideoutPage>();
        other = Element("Other", false).sceneObject()->AddComponent<Page>();
        // The plain page comes first and is the starting page, which makes the main page index 1
        // and the hideout index 2.
        screen->SetPages({other, main, hideout});
        changed = screen->onCurrentPageChanged().Subscribe([this](int page) { changes.push_back(page); });
        // The strip gets one frame to set itself up. Tests compare the change list without
        // clearing it first, so starting on page 0 must not be reported.
        runtime.RunFrame();
    }
    ~MainScreenStrip() override { Vellgate::Core::App::ApplicationState::ResetForTests(); }
    MainScreen* screen = nullptr;
    MainPage* main = nullptr;
    HideoutPage* hideout = nullptr;
    Page* other = nullptr;
    std::vector<int> changes;
    Engine::Subscription changed;
};

TEST_F(MainScreenStrip, PageChangesGoThroughTheStripAndAnotherInstanceFindsThePageOfItsClass) {
    screen->SetCurrentPage(2);
    EXPECT_EQ(screen->currentPage(), 2) << "the strip's current page is the screen's at once";
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(screen->_screenHorizontalScroll->moving()) << "animated";
    runtime.RunFrames(70);
    EXPECT_TRUE(hideout->isEnabled());
    // This instance is not among the screen's pages. The screen falls back to the page of the same
    // class, the main page at index 1, so callers need not hold the very instance shown.
    MainPage* elsewhere = Element("AnotherMainPage", false).sceneObject()->AddComponent<MainPage>();
    screen->GoToPage(elsewhere);
    EXPECT_EQ(screen->currentPage(), 1);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(MainScreenStrip, ALockedNavigationStopsPageChangesAndRunsItsCompletion) {
    int completed = 0;
    screen->SetNavigationActive(false, true, [&] { ++completed; });
    // No frame has run yet: an immediate toggle runs its completion before it returns.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(screen->_screenHorizontalScroll->currentlyActive());
    screen->GoToPage(hideout);
    EXPECT_EQ(screen->currentPage(), 0);
    screen->SetNavigationActive(true, true, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    screen->GoToPage(hideout);
    EXPECT_EQ(screen->currentPage(), 2);
}

TEST_F(MainScreenStrip, TheApplicationsFocusReachesTheCurrentPageOnlyWhileTheScreenIsActive) {
    // Gives the current page its focus, the state from which the first step takes it away.
    screen->_screenHorizontalScroll->Shown();
    ASSERT_TRUE(other->isFocused());
    struct Step {
        bool screenActive, applicationFocused, pageFocused;
    } steps[] = {
        {true, false, false}, {true, true, true}, {false, false, true}, {true, true, true}, {true, false, false}};
    for (const Step& step : steps) {
        screen->sceneObject()->SetActive(step.screenActive);
        // The focus change is only posted here and takes effect when the next frame runs.
        runtime.loop().PostFocus(step.applicationFocused);
        runtime.RunFrame();
        EXPECT_EQ(other->isFocused(), step.pageFocused) << step.screenActive << step.applicationFocused;
        EXPECT_FALSE(main->isFocused());
    }
}

TEST_F(MainScreenStrip, TheBackKeyLeadsToTheStartPageOnlyWhileNavigationIsOn) {
    screen->_startScreenIndex = 1;
    struct Step {
        bool navigation;
        // With page 1 as the start page, the third step begins on page 0, so the back key also
        // leads forward, not only to a lower index.
        int from, expect;
    } steps[] = {{false, 2, 2}, {true, 2, 1}, {true, 0, 1}}; // on the start page it asks to quit (the root's test)
    for (const Step& step : steps) {
        // The previous step may have left navigation locked, and a locked strip would ignore the
        // GoToScreen that prepares this step.
        screen->SetNavigationActive(true, true, nullptr);
        screen->_screenHorizontalScroll->GoToScreen(step.from, true);
        runtime.RunFrames(70);
        ASSERT_EQ(screen->currentPage(), step.from);
        screen->SetNavigationActive(step.navigation, true, nullptr);
        changes.clear();
        screen->internalCallbacks().backButtonPressed();
        runtime.RunFrames(70);
        EXPECT_EQ(screen->currentPage(), step.expect) << step.navigation << " from " << step.from;
        // A move to the start page is reported exactly once, and a back key without effect not at
        // all.
        EXPECT_EQ(changes.size(), step.from == step.expect ? 0u : 1u) << step.navigation << " from " << step.from;
    }
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
