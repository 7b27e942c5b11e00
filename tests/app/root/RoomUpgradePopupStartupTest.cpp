// The room upgrade popup as the running game builds it from its content:
// from the menu, paged to the hideout page, the mission room's button opens
// its screen and the status bar's room button the popup over it, with the
// room's title, the ten cells of the current block and the price button;
// its press buys one level for one spend, and a kill before the next save
// leaves coins and level as they were.
#include "HideoutRoomFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/IHideoutUpgrade.h"
#include "hideout/MissionRoom.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/hideout/RoomUpgradeParts.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/presentation/assignees/RoomUpgradeLevelUpElement.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;

namespace {

// Pages from the menu to the hideout page, opens the mission room's screen
// and presses the status bar's room button; the popup when it is in front.
UI::Menu::RoomUpgradePopup* OpenTheMissionRoomsUpgradePopup(ViewsFlow& flow) {
    // Expects the game at its menu with the hideout and the mission room already unlocked. A step
    // that fails returns null, and the caller asserts on it.
    auto& room = *Service::Get<Hideout::MissionRoom>();
    auto* screen = dynamic_cast<UI::Menu::Missions::MissionScreen*>(flow.Ui().screens().TryGetBound("mission"));
    if (!screen) return nullptr;
    // Set before the screen opens, so that the visit starts with this onboarding already done.
    screen->_missionsTapOnboarding->setCompleted(true);
    room.RefreshAvailableMissionSlots();
    if (!Tests::OpenRoomFromTheHideoutPage(flow, &UI::Menu::HideoutPage::_missionButton, screen)) return nullptr;
    UI::Menu::StatusBar* bar = Service::Get<UI::Menu::StatusBarManager>()->currentStatusBar();
    // The null check comes first, because the waiting lambda uses the bar on each step. The click
    // below is sent straight to the component, so the wait also proves that the button is on show.
    if (!bar || !flow.StepUntil([bar] { return bar->hideoutRoomUpgradeButton()->activeInHierarchy(); }, 120))
        return nullptr;
    bar->hideoutRoomUpgradeButton()->GetComponent<Engine::Button>()->Click();
    auto& popup = flow.Ui().popups().Get<UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    // Being the current popup is not enough: it must also have settled, so that its cells and
    // labels are read after the opening has ended.
    if (!flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && ViewsFlow::Settled(&popup); }, 120))
        return nullptr;
    return &popup;
}

TEST(RoomUpgradePopupStartup, ALevelBoughtInThePopupIsOneSpendAndAKillBeforeTheSaveUndoesIt) {
    ViewsFlow flow("room-upgrade-popup");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto* room = Service::Get<Hideout::MissionRoom>().get();
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(*room);
    // The starting level is read and not assumed, and the checks below are written relative to it.
    // It must be under the maximum, because upgrades are looked up by the level they lead to, here
    // level + 1.
    const int level = room->currentLevel();
    ASSERT_LT(level, room->maxLevel());
    const Hideout::IHideoutUpgrade* next = room->GetUpgrade(level + 1);
    ASSERT_NE(next, nullptr);
    // A copy, so that the price paid can still be compared after the purchase, when the room's
    // next upgrade is already a different one.
    const std::vector<Economy::CurrencyItem> price = next->currencyUpgradeRequirement().price();
    ASSERT_FALSE(price.empty());
    auto wallet = Service::Get<Economy::Wallet>();
    // Earned and saved before the balances are noted, so the amounts in before are also those in
    // the file. They stand in the order of price, and the later loops pair the two by index.
    wallet->Earn("Test", price);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    std::vector<int> before;
    for (const Economy::CurrencyItem& item : price)
        before.push_back(wallet->GetCurrencyAmount(*item.type()));

    // Opened after the money is earned, because the next level's cell is expected to glow on the
    // strength of being affordable.
    UI::Menu::RoomUpgradePopup* popup = OpenTheMissionRoomsUpgradePopup(flow);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_roomTitle->text(), "Mission Room");
    EXPECT_EQ(popup->_upgradeDescription->text(), "Level");
    ASSERT_EQ(popup->_roomLevelCells.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        auto* cell = dynamic_cast<UI::Menu::HideoutMenu::RoomUpgradeLevelCellSingle*>(popup->_roomLevelCells[i]);
        ASSERT_NE(cell, nullptr);
        // The integer division finds the block of ten. At level 13 it gives 10, so the cells read
        // 11 to 20, the first three are active and 14 glows. At level 10 the cells also read 11 to
        // 20, with none active and 11 glowing.
        const int shown = level / 10 * 10 + static_cast<int>(i) + 1;
        EXPECT_EQ(cell->label->text(), std::to_string(shown));
        EXPECT_EQ(cell->isActive(), static_cast<int>(i) < level % 10) << shown;
        EXPECT_EQ(cell->glowing(), shown == level + 1) << "the next level glows while affordable";
    }
    auto* element = dynamic_cast<UI::Presentation::RoomUpgradeLevelUpElement*>(popup->_upgradeElement);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->_levelUpButtonLabel->text(), "Upgrade");

    int spends = 0;
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    // Presses the popup's own button and gives the purchase 30 frames to run through.
    element->_levelUpButton->_button->Click();
    flow.Step(30);
    EXPECT_EQ(room->currentLevel(), level + 1);
    // The wallet reports each currency of the price separately, so one purchase gives as many
    // reports as the price has items.
    EXPECT_EQ(spends, static_cast<int>(price.size())) << "one spend of the price";
    for (std::size_t i = 0; i < price.size(); ++i)
        EXPECT_EQ(wallet->GetCurrencyAmount(*price[i].type()), before[i] - price[i].count());

    spent = {};
    // The price points at currency objects of this start, so their names are copied out as plain
    // strings to find the matching currencies after the restart.
    std::vector<std::string> kinds;
    for (const Economy::CurrencyItem& item : price)
        kinds.push_back(item.type()->name());
    // Nothing was saved since the purchase, so the file still holds the old level and the money
    // earned for it. The room and the wallet are fetched again below, as the earlier ones belong
    // to the ended start.
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_EQ(Service::Get<Hideout::MissionRoom>()->currentLevel(), level) << "the level as before";
    auto restarted = Service::Get<Economy::Wallet>();
    // Matches each noted name with a currency of the new start; the index still leads to the
    // balance noted before the purchase.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
            if (kind->name() == kinds[i]) EXPECT_EQ(restarted->GetCurrencyAmount(*kind), before[i]) << kinds[i];
}

} // namespace
