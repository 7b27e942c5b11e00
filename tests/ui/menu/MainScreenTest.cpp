#include "ui/menu/MainScreen.h"

#include "../core/UIFixture.h"
#include "engine/base/Errors.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainPage.h"

namespace Vellgate::UI::Menu::Testing {
namespace {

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
    for (int bad : {-1, 2})
        EXPECT_THROW(screen->GetPage(bad), Engine::ArgumentOutOfRangeError) << bad;
    EXPECT_EQ(screen->GetPage<HideoutPage>(), hideout);
    screen->SetPages({main});
    EXPECT_EQ(screen->GetPage<HideoutPage>(), nullptr);
}

TEST_F(MainScreenPages, MovingToAPageOutsideOrTheCurrentOneChangesNothing) {
    screen->SetCurrentPage(5);
    screen->SetCurrentPage(-1);
    screen->SetCurrentPage(0);
    EXPECT_TRUE(changes.empty());
    screen->GoToPage(hideout);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(screen->GetCurrentPageName(), std::optional<std::string>("HideoutPage"));
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
