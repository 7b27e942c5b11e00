// The shop page as a player reaches it from the menu's navigation bar,
// drawn by the GL back end on the offscreen window: the group headers over
// the catalogue's key packs with their amounts and prices. Checked against
// a committed reference picture, with a headless read of the same cells.
#include "../root/DrawnLabels.h"
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopPage.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/PageStrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;

constexpr int ShopWidth = 270;
constexpr int ShopHeight = 480;

TEST(ShopPageWindowTest, TheShopPageIsDrawnWithItsGroupHeadersAndKeyPacks) {
    WithMenuInWindow("shop-page-window", ShopWidth, ShopHeight, [](ViewsFlow& flow, Engine::GameWindow& window) {
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::Shop::Views::ShopPage>();
        ASSERT_NE(page, nullptr);
        main.navigationButtons()[4]->_button->Click();
        ASSERT_TRUE(flow.StepUntil([&] { return page->isFocused(); }, 300));
        flow.Step(40);

        const Vellgate::Shop::Views::ShopContent& content = *page->_shopContent;
        std::vector<std::string> shown{content.vaultDealsHeader()->_title->text(), content.keysHeader()->_title->text(),
                                       content.coinsHeader()->_title->text()};
        for (const auto* cell : content.keyPackCells()) {
            shown.push_back(cell->_amountLabel->text());
            shown.push_back(cell->_priceLabel->text());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"Vault deals", "Keys", "Coins", "20", "Price unknown", "60",
                                                   "Price unknown", "150", "Price unknown"}));

        const Engine::RgbaImage image{ShopWidth, ShopHeight, window.backend().ReadPixels()};
        const auto result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference/shop_page.png"), TestSupport::TestOutputFolder(),
            2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window.renderer() << ")";
    });
}

} // namespace
