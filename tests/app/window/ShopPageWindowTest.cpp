// The shop page as a player reaches it from the menu's navigation bar,
// drawn by the GL back end on the offscreen window: at its top the welcome
// bundle, the flash deals of one fixed period and the vault deals, then scrolled
// to the coins (the conversions and the coin video offer). Checked against committed reference pictures,
// with a headless read of the same cells.
#include "../root/DrawnLabels.h"
#include "../root/NetworkClockStandIn.h"
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "shop/views/CurrencyConversionCell.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppAdCell.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopOfferCell.h"
#include "shop/views/ShopPage.h"
#include "shop/views/VaultDealCell.h"
#include "shop/views/WelcomeBundleCell.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;

// The same size is used to open the window and to compare the pictures, so a change here also
// needs new reference pictures.
constexpr int ShopWidth = 270;
constexpr int ShopHeight = 480;

TEST(ShopPageWindowTest, TheShopPageIsDrawnAtItsFlashDealsAndVaultDealsAndScrolledToTheCoins) {
    auto clock = std::make_shared<Vellgate::Tests::NetworkClockStandIn>();
    WithMenuInWindow(
        "shop-page-window", ShopWidth, ShopHeight,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            // Casting to a reference throws when the type does not fit, so no null check is needed
            // here, unlike for the page pointer below.
            auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
            auto* page = main.GetPage<Vellgate::Shop::Views::ShopPage>();
            ASSERT_NE(page, nullptr);
            // The page is reached by a click on the navigation button at index 4, as a player
            // would do it. The wait for the page's focus also proves that this index leads to the
            // shop.
            main.navigationButtons()[4]->_button->Click();
            ASSERT_TRUE(flow.StepUntil([&] { return page->isFocused(); }, 300));
            flow.Step(40);

            // Headless, the same page: titles, amounts, prices and states.
            Vellgate::Shop::Views::ShopContent& content = *page->_shopContent;
            const auto* welcome = content.welcomeBundleCell();
            ASSERT_NE(welcome, nullptr);
            // One flat list is built in a fixed order: the welcome bundle, the headers, then the
            // cells of each section. Every cell adds one string, so an extra, missing or reordered
            // cell fails the single comparison below.
            std::vector<std::string> shown{welcome->_titleLabel->text(),
                                           welcome->_amountLabel->text() + " keys " + welcome->_priceLabel->text(),
                                           content.flashDealsHeader()->_title->text(),
                                           content.flashDealsHeader()->_subTitle->text(),
                                           content.vaultDealsHeader()->_title->text(),
                                           content.keysHeader()->_title->text(),
                                           content.coinsHeader()->_title->text()};
            // A locked deal would get the suffix " taken". The expected "1", "3" and "10" have
            // none, so the check also states that no flash deal is locked.
            for (const auto* cell : content.flashDealCells())
                shown.push_back(cell->_amountLabel->text() + (cell->locked() ? " taken" : ""));
            for (const auto* cell : content.vaultDealCells())
                shown.push_back(cell->_amountLabel->text() + " vaults for " + cell->_priceLabel->text());
            for (const auto* cell : content.keyPackCells())
                shown.push_back(cell->_amountLabel->text() + " " + cell->_priceLabel->text());
            for (const auto* cell : content.conversionCells())
                shown.push_back(cell->_amountLabel->text() + " for " + cell->_priceLabel->text());
            // Amount and remaining uses are joined into one entry: 250 coins with three uses left
            // reads "250 x3".
            shown.push_back(content.coinsAdCell()->_amountLabel->text() + " x" +
                            content.coinsAdCell()->_remainingUsesLabel->text());
            // The three escaped bytes are the UTF-8 form of a thin space, the thousands separator
            // in 10 000. The literal is split after them because a hex escape takes in every hex
            // digit that follows, so the zeros would otherwise become part of the last escape.
            EXPECT_EQ(shown,
                      (std::vector<std::string>{"Special offer", "30 keys Price unknown", "Flash deals", "New deals in",
                                                "Vault deals", "Keys", "Coins", "1", "3", "10", "1 vaults for 25",
                                                "2 vaults for 60", "20 Price unknown", "60 Price unknown",
                                                "150 Price unknown", "1000 for 10", "5000 for 45",
                                                "10\xE2\x80\x89"
                                                "000 for 80",
                                                "250 x3"}));

            const auto compare = [&](const char* name) {
                Vellgate::Tests::ExpectWindowPicture(window, ShopWidth, ShopHeight, name);
            };
            compare("shop_page.png");
            // The picture of the page's top is taken before this scroll, as nothing later in the
            // test scrolls back. Without the steps that follow, the second picture would catch the
            // page on its way to the coins.
            content.ScrollToCoins();
            flow.Step(60); // past the delay and the tween
            compare("shop_page_coins.png");
        },
        [clock](ViewsFlow& flow) {
            // The clock's shared pointer is captured by value in both lambdas, so the stored
            // binding function keeps it alive and binds the one instance made at the start of the
            // test.
            flow.harness.settings.adjustBindings = [clock](Vellgate::Core::Injection::Resolver& r) {
                Vellgate::Tests::BindNetworkClock(r, clock);
            };
            return true;
        });
}

} // namespace
