// The main page's feature buttons as the running game lays them out: three
// columns under the Default status bar, each shown button 30 below the one
// above and the hidden ones parked above the top; a button unlocked later
// (the piggy bank, the infinite-powerup sticker below a hidden button)
// opens its slot, appears at the unlock effect's apex and pops in with the
// effect back in the pool after; hiding all buttons for a run parks them
// all. The play button takes no press for 0.25 s after the page regains
// the focus.

#include "ViewsFlow.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "interactables/IInfinitePowerupService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankButton.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/MainMenuButtonBase.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;
using UI::Menu::MainMenuButtonBase;
using UI::Menu::MainPage;

namespace {

MainPage& PageOf(ViewsFlow& flow) {
    auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
    EXPECT_NE(main, nullptr);
    return *main->GetPage<MainPage>();
}

// Each button of a column as "name y" while shown, "name -" while hidden.
std::vector<std::string> Column(const std::vector<MainMenuButtonBase*>& buttons) {
    std::vector<std::string> rows;
    for (MainMenuButtonBase* button : buttons) {
        const auto* rect = Engine::RectTransform::Of(button->sceneObject());
        char y[32] = "-";
        if (button->isActive()) std::snprintf(y, sizeof y, "%.1f", rect->anchoredPosition().y);
        rows.push_back(button->sceneObject()->name() + " " + y);
    }
    return rows;
}

void Unlock(LiveOps::Progression::IPiggyBankService& bank) {
    auto wallet = Service::Get<Economy::Wallet>();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    wallet->SetCurrencyAmount({coins, 1000});
    ASSERT_TRUE(wallet->TrySpend("Test", "piggy", {{coins, 100}}));
    ASSERT_TRUE(bank.isUnlocked());
}

TEST(MainPageColumnsStartup, ColumnsStackUnderTheStatusBarAndANewButtonAppearsThroughTheUnlockEffect) {
    ViewsFlow flow("main-page-columns");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    MainPage& page = PageOf(flow);
    ASSERT_EQ(Service::Get<UI::Menu::StatusBarManager>()->GetStatusBarHeight(UI::Menu::StatusBarMode::Default), 96.0f);
    // Under the 96 of the bar: 30 + 115 / 2 for the first, 30 + 115 more
    // for each next; a new player has no dailies, piggy bank or season pass.
    EXPECT_EQ(Column(page._leftSideButtons),
              (std::vector<std::string>{"DailiesButton -", "DailySurpriseButton -", "PiggyBankButton -"}));
    EXPECT_EQ(Column(page._rightSideButtons),
              (std::vector<std::string>{"EventHubButton -183.5", "SettingsButton -328.5",
                                        "SinglePlayerLeaderboardButton -473.5"}));
    EXPECT_EQ(Column(page._centerButtons),
              (std::vector<std::string>{"SeasonPassButton -", "PlayersJourneyButton -183.5", "BonusXpWeekendButton -",
                                        "InfinitePowerupStickerButton -"}));
    const float parked = Engine::RectTransform::Of(page._leftSideButtons[2]->sceneObject())->anchoredPosition().y;
    EXPECT_EQ(parked, 115.0f) << "a hidden button waits just above the top";
    EXPECT_EQ(page.pooledUnlockEffects(), 0) << "buttons present at load show without the effect";

    // Unlocked behind a popup: nothing moves until the page has the focus.
    auto bank = Service::Get<LiveOps::Progression::IPiggyBankService>();
    auto* settings = dynamic_cast<UI::Core::Popup*>(flow.Ui().popups().TryGetBound("settingsPopup"));
    ASSERT_NE(settings, nullptr);
    settings->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == settings; }, 300));
    Unlock(*bank);
    auto windows = Service::Get<Interactables::IInfinitePowerupService>();
    windows->ActivateInfiniteDuration("shieldpowerup", Engine::TimeSpan::FromHours(5));
    windows->ActivateInfiniteDuration("coinmagnetpowerup", Engine::TimeSpan::FromHours(2));
    page.UpdateButtons(false);
    flow.Step(40);
    auto* piggy = dynamic_cast<LiveOps::ProgressionViews::PiggyBankButton*>(page._leftSideButtons[2]);
    ASSERT_NE(piggy, nullptr);
    EXPECT_FALSE(piggy->isActive()) << "a popup is open";
    EXPECT_EQ(page.animatingButtons(), 0);

    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(flow.StepUntil([&] { return page.animatingButtons() > 0; }, 300));
    EXPECT_TRUE(page.playButtonDisabled()) << "blocked on the focus";
    EXPECT_FALSE(piggy->isActive()) << "its slot opens first";
    // A request while the column is still opening is dropped.
    page.UpdateButtons(false);
    ASSERT_TRUE(flow.StepUntil([&] { return piggy->isActive(); }, 120)) << "shown at the effect's apex";
    EXPECT_TRUE(piggy->hasPlayedUnlockAnimation);
    EXPECT_FALSE(piggy->inputDisabled);
    flow.Step();
    EXPECT_LT(piggy->transform()->localScale().x, 1.0f) << "popping from 0.5";
    bool overshot = false;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            overshot = overshot || piggy->transform()->localScale().x > 1.01f;
            return page.animatingButtons() == 0;
        },
        120));
    EXPECT_TRUE(overshot) << "the out-back ease";
    flow.Step(30);
    EXPECT_FLOAT_EQ(piggy->transform()->localScale().x, 1.0f);
    EXPECT_EQ(page.pooledUnlockEffects(), 2) << "the piggy bank's and the sticker's effects went back to the pool";
    EXPECT_EQ(Column(page._leftSideButtons),
              (std::vector<std::string>{"DailiesButton -", "DailySurpriseButton -", "PiggyBankButton -183.5"}));
    EXPECT_EQ(Column(page._centerButtons),
              (std::vector<std::string>{"SeasonPassButton -", "PlayersJourneyButton -183.5", "BonusXpWeekendButton -",
                                        "InfinitePowerupStickerButton -328.5"}));

    // Hidden for a run: every button goes back above the top at once.
    page.HideAllButtons(true, true);
    EXPECT_EQ(Column(page._rightSideButtons),
              (std::vector<std::string>{"EventHubButton -", "SettingsButton -", "SinglePlayerLeaderboardButton -"}));
    EXPECT_FALSE(page.ShouldButtonBeShown(*piggy));
    page.HideAllButtons(false, true);
    EXPECT_EQ(Column(page._leftSideButtons),
              (std::vector<std::string>{"DailiesButton -", "DailySurpriseButton -", "PiggyBankButton -183.5"}))
        << "shown again without the effect";
    flow.Step(2);
    EXPECT_EQ(page.pooledUnlockEffects(), 2);
}

// The play button and the Return key start nothing within 0.25 s of the
// page regaining the focus, and start one run after.
TEST(MainPageColumnsStartup, ThePlayButtonIsBlockedForAQuarterSecondAfterTheFocus) {
    ViewsFlow flow("main-page-play-block");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    MainPage& page = PageOf(flow);
    auto* settings = dynamic_cast<UI::Core::Popup*>(flow.Ui().popups().TryGetBound("settingsPopup"));
    settings->Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == settings; }, 300));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(flow.StepUntil([&] { return page.playButtonDisabled(); }, 300));
    int blockedFrames = 0;
    while (page.playButtonDisabled() && blockedFrames < 600) {
        if (blockedFrames == 2) {
            page._playButton->Click();
            flow.Press(Engine::KeyCode::Return);
            EXPECT_FALSE(flow.InRun()) << "pressed inside the block";
            blockedFrames += 2;
        }
        flow.Step();
        ++blockedFrames;
    }
    const float blocked = static_cast<float>(blockedFrames) * Engine::Time::deltaTime();
    EXPECT_NEAR(blocked, MainPage::PlayButtonBlockOnFocus, Engine::Time::deltaTime() * 1.5f);
    EXPECT_FALSE(flow.InRun());
    flow.Press(Engine::KeyCode::Return);
    EXPECT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 60)) << "free after the block";
}

} // namespace
