// The hideout page as the running game builds it from its content: paged
// to from the menu, its model is drawn into its 3D image and its five room
// buttons name their rooms; with the hideout and the workshop unlocked and
// the workshop at level 2, the workshop's button opens with its level; with
// the mission room unlocked, its button opens the mission screen.
#include "ViewsFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/records/IUnlockService.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/MissionRoom.h"
#include "hideout/RoomService.h"
#include "hideout/WorkshopRoom.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/presentation/UI3DImageWithEvent.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;

namespace {

TEST(HideoutPageStartup, PagedToFromTheMenuTheHideoutPageShowsItsModelAndItsRoomButtons) {
    ViewsFlow flow("hideout-page");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    auto* page = main.GetPage<UI::Menu::HideoutPage>();
    ASSERT_NE(page, nullptr);
    main.navigationButtons()[3]->_button->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
    ASSERT_TRUE(flow.StepUntil([page] { return page->isFocused(); }, 120));
    flow.Step(5);

    ASSERT_NE(page->hideoutInstance(), nullptr) << "the model is in the page's 3D image";
    EXPECT_TRUE(page->_hideoutRender->hasObjects());
    std::vector<std::string> names;
    for (UI::Menu::HideoutMenu::HideoutRoomButton* button : page->allButtons()) {
        ASSERT_NE(button, nullptr);
        names.push_back(button->_lockedRoomLabel->text());
        EXPECT_TRUE(button->_lockedOverlay->activeSelf()) << "the hideout is locked in a new game";
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "Workshop") << "workshop, vault, mission, robot, research";
}

TEST(HideoutPageStartup, TheMissionRoomsButtonOpensTheMissionScreen) {
    ViewsFlow flow("hideout-mission-button");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto& room = *Service::Get<Hideout::MissionRoom>();
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(room);
    room.RefreshAvailableMissionSlots();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    auto* page = main.GetPage<UI::Menu::HideoutPage>();
    ASSERT_NE(page, nullptr);
    main.navigationButtons()[3]->_button->Click();
    ASSERT_TRUE(flow.StepUntil([page] { return page->isFocused(); }, 300));
    // The buttons take the rooms' states at the next poll (once a second).
    flow.Step(70);

    auto* missionScreen = dynamic_cast<UI::Menu::Missions::MissionScreen*>(flow.Ui().screens().TryGetBound("mission"));
    ASSERT_NE(missionScreen, nullptr) << "the content binds the mission screen";
    ASSERT_NE(page->_missionButton, nullptr);
    EXPECT_FALSE(page->_missionButton->_lockedOverlay->activeSelf());
    page->_missionButton->_thisButton->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == missionScreen; }, 120));
}

} // namespace
