// The robot room's screen as the running game builds it from its content:
// from the menu, paged to the hideout page, the robot room's button opens
// the robot screen with the unlocked robot's card, title, level and offer;
// the status bar's room button opens the room info popup; on the first
// visit the power-on button pays the first robot once however often it is
// pressed; a level-up tapped on the screen is one spend that a kill before
// the next save undoes.
#include "HideoutRoomFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/IRobotService.h"
#include "crew/robots/RobotData.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlockService.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/RobotRoom.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/menu/robots/RobotScreen.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;
using UI::Menu::Robots::RobotScreen;

namespace {

// Unlocks the hideout and the robot room (and, when asked, the first robot
// with the screen's onboarding done), pages to the hideout page and presses
// the robot room's button.
RobotScreen* OpenTheRobotScreen(ViewsFlow& flow, bool onboarded) {
    // Returns null when the menu is not reached, the screen is not bound or the room does not
    // open, so each caller asserts on the result. The checks inside are EXPECT because a fatal
    // gtest assertion needs a function that returns void.
    flow.Start();
    if (flow.harness.StepUntilMenu(600) <= 0) return nullptr;
    auto unlocks = Service::Get<Economy::IUnlockService>();
    // Both the hideout and the room are unlocked before paging, since the room's button is pressed
    // on the hideout page.
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(*Service::Get<Hideout::RobotRoom>());
    // The cast gives null both when nothing is bound under this id and when the bound screen is of
    // another class, so one check covers the two cases.
    auto* screen = dynamic_cast<RobotScreen*>(flow.Ui().screens().TryGetBound("robot"));
    EXPECT_NE(screen, nullptr) << "the content binds the robot screen";
    if (!screen) return nullptr;
    // Done before the screen opens, so that it opens as on a later visit. Without this step there
    // is no unlocked robot and the screen's onboarding runs, which is the state the power-on test
    // needs.
    if (onboarded) {
        Service::Get<Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
        screen->_onboardingSaveKey->setCompleted(true);
    }
    return Tests::OpenRoomFromTheHideoutPage(flow, &UI::Menu::HideoutPage::_robotButton, screen) ? screen : nullptr;
}

TEST(RobotScreenStartup, TheRobotRoomsButtonOpensTheRobotScreenWithItsRobot) {
    ViewsFlow flow("robot-screen");
    RobotScreen* screen = OpenTheRobotScreen(flow, true);
    ASSERT_NE(screen, nullptr);
    flow.Step(10);

    ASSERT_NE(screen->backgroundInstance(), nullptr) << "the room stands in the screen's 3D image";
    // The helper unlocked one robot, so there is a single card and the selection below can be
    // named outright.
    ASSERT_EQ(screen->unlockedRobots().size(), 1u);
    auto* module = screen->presentationModule();
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->selectedRobotData(), nullptr);
    EXPECT_EQ(module->selectedRobotData()->id(), "RobotBolt");
    const auto& payload = module->payload();
    ASSERT_NE(payload.selectionCardPanel, nullptr);
    EXPECT_EQ(payload.selectionCardPanel->sortedAssignees().size(), 1u);
    ASSERT_NE(payload._titleWithLevelElement, nullptr);
    EXPECT_EQ(payload._titleWithLevelElement->_headerLabel->text(), "Bolt");
    // Compares the whole text, colour tag included, where the presentation test searches for the
    // level alone. The level is 1 because the robot was unlocked and not levelled up.
    EXPECT_EQ(payload._titleWithLevelElement->_currentLevelLabel->text(), "<color=#FFFFFF>1</color>");
    ASSERT_NE(payload.levelUpElement, nullptr);
    EXPECT_EQ(payload.levelUpElement->_levelUpButtonLabel->text(), "Level up");
    EXPECT_FALSE(screen->_getRobotButton->activeSelf()) << "the first robot is paid already";

    // The status bar's room button opens the room info popup over the screen.
    UI::Menu::StatusBar* bar = Service::Get<UI::Menu::StatusBarManager>()->currentStatusBar();
    ASSERT_NE(bar, nullptr);
    // Click() is called on the component itself, so this wait is what proves that the button is
    // really on show by then, within 120 steps.
    ASSERT_TRUE(flow.StepUntil([bar] { return bar->hideoutRoomUpgradeButton()->activeInHierarchy(); }, 120))
        << "a room screen's bar shows the room button";
    bar->hideoutRoomUpgradeButton()->GetComponent<Engine::Button>()->Click();
    auto& info = flow.Ui().popups().Get<UI::Menu::HideoutMenu::HideoutRoomInfoPopup>("hideoutRoomInfoPopup");
    // Waits for two things: the popup is the current one, and it has settled. The texts are read
    // only after both hold.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &info && ViewsFlow::Settled(&info); }, 120));
    EXPECT_EQ(info._headerLabel->text(), "Robot Room");
    EXPECT_EQ(info._textLabel->text(), "This room has <color=#216dd9><size=32px>no upgrades</size></color> here.");
}

TEST(RobotScreenStartup, ALevelUpTappedOnTheScreenIsOneSpendAndAKillBeforeTheSaveUndoesIt) {
    ViewsFlow flow("robot-screen-level-up");
    RobotScreen* screen = OpenTheRobotScreen(flow, true);
    ASSERT_NE(screen, nullptr);
    auto wallet = Service::Get<Economy::Wallet>();
    // The order matters: earn, then save, then note the balances. The file then holds the same
    // amounts that the restart at the end is expected to bring back.
    for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
        if (id == "coins" || id == "robotBlueprints")
            wallet->Earn("Test", {Economy::CurrencyItem(currency.get(), 1000)});
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    // Fetches the wallet and the currencies on each call because it is used on both sides of the
    // restart. An unknown id gives -1, which the later checks for a lower balance would expose.
    const auto balance = [](const char* id) {
        for (const auto& [key, currency] : Economy::CurrencyParameters::allCurrencies())
            if (key == id) return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*currency);
        return -1;
    };
    const int coins = balance("coins");
    const int blueprints = balance("robotBlueprints");
    flow.Step(5);
    auto* element = screen->presentationModule()->payload().levelUpElement;
    ASSERT_NE(element, nullptr);
    int spends = 0;
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });

    // Presses the real button and lets 30 frames pass, so the purchase goes through the screen's
    // own input path and not through a direct call to the handler.
    element->_levelUpButton->_button->Click();
    flow.Step(30);
    auto robots = Service::Get<Crew::IRobotService>();
    EXPECT_EQ(robots->GetRobot("RobotBolt").level(), 2);
    // The wallet reports one item per currency, so two reports make up one purchase; a second
    // purchase at such a price would bring four.
    EXPECT_EQ(spends, 2) << "the price's coins and blueprints, once";
    EXPECT_LT(balance("coins"), coins);
    EXPECT_LT(balance("robotBlueprints"), blueprints);

    // Ends the subscription before the restart, since it belongs to the wallet of the start that
    // is about to end.
    spent = {};
    // No Save comes between the click and this restart, which is what makes it a kill. The screen,
    // the element and the services fetched above belong to the old start, so the checks below
    // fetch theirs again.
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_EQ(Service::Get<Crew::IRobotService>()->GetRobot("RobotBolt").level(), 1) << "the level as before";
    EXPECT_EQ(balance("coins"), coins);
    EXPECT_EQ(balance("robotBlueprints"), blueprints);
}

TEST(RobotScreenStartup, OnTheFirstVisitThePowerOnButtonPaysTheFirstRobotOnce) {
    ViewsFlow flow("robot-screen-power-on");
    RobotScreen* screen = OpenTheRobotScreen(flow, false);
    ASSERT_NE(screen, nullptr);
    auto robots = Service::Get<Crew::IRobotService>();
    // The helper was told to leave the onboarding undone, so no robot is unlocked yet and the
    // button is the way to the first one.
    EXPECT_TRUE(robots->GetUnlockedRobots().empty());
    EXPECT_TRUE(screen->onboardingRunning());
    ASSERT_TRUE(screen->_getRobotButton->activeSelf());

    auto* button = screen->_getRobotButton->GetComponent<Engine::Button>();
    // Both presses fall between two frames. A guard that took effect with the next frame would let
    // the second one through, so the first press itself has to close the offer.
    button->Click();
    button->Click();
    ASSERT_EQ(robots->GetUnlockedRobots().size(), 1u);
    EXPECT_EQ(robots->GetUnlockedRobots()[0]->id(), "RobotBolt");
    EXPECT_EQ(robots->GetRobot("RobotBolt").level(), 1) << "paid once";
    // Still no frame has been stepped: completing the onboarding and hiding the button are part of
    // the press.
    EXPECT_TRUE(screen->onboardingCompleted());
    EXPECT_FALSE(screen->_getRobotButton->activeSelf());
}

} // namespace
