// The status bars as the running game has them: the UI root's manager with
// the content's big and small bars, the menu's main screen bringing the big
// bar in with the wallet's coins and keys, the labels following the wallet,
// the energy label's styled text, and the UI system's popup mode bringing
// the small bar in.

#include "StartupHarness.h"
#include "economy/CurrencyParameters.h"
#include "economy/IEnergyService.h"
#include "economy/Wallet.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/menu/StatusLabelEnergy.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;
using UI::Menu::StatusBarMode;

namespace {

// Looks the currency up by its name, since the registry's entries are keyed by id. The pointer
// stays owned by that registry. An unknown name records a failure without stopping the test and
// yields null, so the caller has to assert on the result before dereferencing it.
Economy::CurrencyParameters* Currency(const std::string& name) {
    for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
        if (kind->name() == name) return kind.get();
    ADD_FAILURE() << "no currency " << name;
    return nullptr;
}

// Height of the bar relative to its anchor: 0 is the resting place once it has slid in, and
// animateOutPosition() is the height it has when out.
float Y(const UI::Menu::StatusBar& bar) { return Engine::RectTransform::Of(bar.sceneObject())->anchoredPosition().y; }

TEST(StatusBarStartup, TheMenuSlidesTheBigBarInWithTheWalletAndPopupsTakeTheSmallOne) {
    StartupHarness game("status-bar");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    // Without these frames the checks below on isAnimating() and on the height could catch the bar
    // halfway.
    game.Step(60); // the slide in
    ASSERT_EQ(bars->currentStatusBarMode(), StatusBarMode::Default) << "the main screen's mode";
    // Kept for the whole test, so that after the popup has switched bars the big one can still be
    // checked as inactive.
    UI::Menu::StatusBar* big = bars->currentStatusBar();
    ASSERT_NE(big, nullptr);
    ASSERT_NE(bars->_statusBarSmall, nullptr);
    EXPECT_EQ(big, bars->_statusBarBig);
    EXPECT_TRUE(big->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(bars->_statusBarSmall->sceneObject()->activeSelf());
    EXPECT_TRUE(big->isShowing());
    EXPECT_FALSE(bars->isAnimating());
    EXPECT_FLOAT_EQ(Y(*big), 0.0f);
    EXPECT_GE(big->animateOutPosition(), 96.0f) << "96 above, plus the safe area's top inset";
    EXPECT_EQ(bars->GetStatusBarHeight(StatusBarMode::None), 0.0f);
    EXPECT_GT(bars->GetStatusBarHeight(StatusBarMode::Default), 0.0f);
    for (auto* element :
         {big->characterProfileButton(), big->scoreMultiplier(), big->currencyButton(), big->baseCurrencies()})
        EXPECT_TRUE(element->activeSelf()) << element->name();
    for (auto* element : {big->hideoutRoomUpgradeButton(), big->hideoutRoomElement(), big->scoreToken(),
                          big->energyContainer(), big->talentPointsContainer()})
        EXPECT_FALSE(element->activeSelf()) << element->name();

    auto wallet = Service::Get<Economy::Wallet>();
    Economy::CurrencyParameters* coins = Currency("Coins");
    Economy::CurrencyParameters* keys = Currency("Keys");
    ASSERT_TRUE(coins && keys);
    // Pointers are compared, so the manager has to hand out the current bar's own label. A
    // currency that has no label on the bar gives null.
    EXPECT_EQ(bars->GetCurrencyLabel(coins), big->currencyLabelCoinsNormal());
    EXPECT_EQ(bars->GetCurrencyLabel(keys), big->currencyLabelKeys());
    EXPECT_EQ(bars->GetCurrencyLabel(Currency("TokenBlue")), nullptr);
    // Fixing the balance first makes the sum independent of the starting save: 9990 + 10 = 10000,
    // which also needs the thousands separator. The keys are not preset, so their expected text is
    // read back from the wallet. No frame is stepped before the texts are read, so the labels have
    // to change within Earn itself.
    wallet->SetCurrencyAmount({coins, 9990});
    wallet->Earn("Test", {{coins, 10}, {keys, 3}});
    EXPECT_EQ(big->currencyLabelCoinsNormal()->label()->text(), "10,000") << "the bar follows the wallet";
    EXPECT_EQ(big->currencyLabelKeys()->label()->text(), std::to_string(wallet->GetCurrencyAmount(*keys)));

    bars->SetStatusBarMode(StatusBarMode::DefaultWithEnergy, false, false);
    game.Step(60);
    auto energy = Service::Get<Economy::IEnergyService>();
    EXPECT_TRUE(big->energyContainer()->activeSelf());
    // The raw text is compared, markup included: 5 of 30 would read 5<style=turquoise>/30</style>,
    // with the slash inside the styled part.
    EXPECT_EQ(big->energyTokenLabel()->label()->text(), std::to_string(energy->energyAmount()) + "<style=turquoise>/" +
                                                            std::to_string(energy->maxEnergyAmount()) + "</style>");

    // The UI system gives a popup's mode to the bar: the shop wants keys.
    UI::Core::UISystem& ui = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>());
    // With no keys the price of 20 cannot be met, and the small bar has a known amount to show at
    // the end.
    wallet->SetCurrencyAmount({keys, 0});
    const Economy::CurrencyItem price[] = {{keys, 20}};
    ui.HandleNotEnoughCurrency(price, nullptr);
    // Time for the popup to open and the bars to change over; the test itself never sets the popup
    // mode.
    game.Step(90);
    EXPECT_EQ(bars->currentStatusBarMode(), StatusBarMode::PopupWithoutShopButton);
    EXPECT_EQ(bars->currentStatusBar(), bars->_statusBarSmall);
    EXPECT_FALSE(big->sceneObject()->activeSelf());
    EXPECT_TRUE(bars->_statusBarSmall->baseCurrencies()->activeSelf());
    EXPECT_FALSE(bars->_statusBarSmall->currencyButton()->activeSelf());
    // The keys went to 0 while the big bar was still the current one, so the small bar has to show
    // the wallet's present amount when it comes in.
    EXPECT_EQ(bars->_statusBarSmall->currencyLabelKeys()->label()->text(), "0");
}

} // namespace
