// The shop in the running game: the status bar's currency button opens the
// shop popup (made by the popup registry on first use) with its groups and
// the catalogue's key packs; a key pack bought in the popup against the
// test backend's store responder is paid and confirmed once, celebrated,
// and closes the popup when asked to; a cancelled purchase changes nothing.

#include "ViewsFlow.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopPage.h"
#include "shop/views/ShopPopup.h"
#include "shop/views/WelcomeBundleCell.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UISystem.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Shop::Services::IInAppPurchaseService;
using Shop::Services::PurchaseServiceState;
using Tools::TestBackend::StorePurchaseAnswer;
using Tools::TestBackend::StoreResponder;
using Tools::TestBackend::TestBackend;

// Needs the bar itself and its manager both at rest. The pointer is tested first, so a manager
// with no current bar counts as not ready, and the check can be polled from the first frame on.
bool BarReady(UI::Menu::StatusBarManager& bars) {
    UI::Menu::StatusBar* b = bars.currentStatusBar();
    return b && b->allowButtonPresses() && !b->isSliding() && !bars.isAnimating();
}

std::string Text(const Engine::Label* label) { return label ? label->text() : "<none>"; }

TEST(ShopStartup, TheCurrencyButtonOpensTheShopPopupUnscrolledWithItsGroupsAndKeyPacks) {
    ViewsFlow flow("shop-currency-button");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    // The tap below is aimed at where the button stands at that moment, so the bar has to stop
    // sliding before its centre is taken.
    ASSERT_TRUE(flow.StepUntil([&bars] { return BarReady(*bars); }, 300));
    UI::Menu::StatusBar* bar = bars->currentStatusBar();
    ASSERT_TRUE(bar->currencyButton() && bar->currencyButton()->activeInHierarchy());

    flow.Tap(ViewsFlow::CentreOf(*bar->currencyButton()->GetComponent<Engine::Button>()));
    // A null answer passes through the cast as null, and a popup of another type becomes null too,
    // so the one assertion below covers both.
    auto* shop = dynamic_cast<Shop::ShopPopup*>(flow.Ui().popups().TryGetBound("shopPopup"));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); }, 120));
    EXPECT_EQ(shop->scrolledTo(), Shop::ShopPopup::ScrollTarget::None) << "the bar's button opens it unscrolled";
    // The other way in, through a missing key price, asks for the shop to close after a purchase;
    // the bar's button must not, or a player who came to browse would be thrown out after buying.
    EXPECT_FALSE(shop->payload().shouldCloseAfterPurchase());

    // The groups in order, each header over its grid.
    Shop::Views::ShopContent* content = shop->_shopContent;
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->vaultDealsHeader() && content->keysHeader() && content->coinsHeader());
    EXPECT_EQ(Text(content->vaultDealsHeader()->_title), "Vault deals");
    EXPECT_EQ(Text(content->vaultDealsHeader()->_subTitle), "Vaults opened on the spot");
    EXPECT_EQ(Text(content->keysHeader()->_title), "Keys");
    // The keys group has no subtitle. Its label's object is switched off, so the check is on the
    // object and not on the text.
    EXPECT_FALSE(content->keysHeader()->_subTitle->sceneObject()->activeSelf());
    EXPECT_EQ(Text(content->coinsHeader()->_title), "Coins");
    // Every header and grid is a direct child of this one column, which lets child indices stand
    // for the order on screen. The welcome bundle is 0, headers take 1, 3, 5 and 7, and a header's
    // grid follows it: the keys header is 5, so its grid is 6.
    const Engine::Transform* column = content->vaultDealsHeader()->transform()->parent();
    ASSERT_EQ(column->childCount(), 9) << "the welcome bundle, four headers, four grids";
    EXPECT_EQ(column->GetChild(1), content->flashDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(3), content->vaultDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(5), content->keysHeader()->transform());
    EXPECT_EQ(column->GetChild(7), content->coinsHeader()->transform());
    EXPECT_EQ(column->GetChild(4)->childCount(), 2) << "the two vault deals";

    // The welcome bundle first, while the catalogue offers it.
    Shop::Views::WelcomeBundleCell* welcome = content->welcomeBundleCell();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(column->GetChild(0), welcome->transform());
    EXPECT_TRUE(welcome->sceneObject()->activeSelf());
    EXPECT_EQ(welcome->item()->productId, "vellgate.welcomepack");
    EXPECT_EQ(Text(welcome->_titleLabel), "Special offer");
    EXPECT_EQ(Text(welcome->_amountLabel), "30");
    // The three escaped bytes are a thin space in UTF-8, used between thousands. The literal is
    // split in two because a hex escape takes in every hex digit after it and would swallow the
    // zeros.
    EXPECT_EQ(Text(welcome->_coinLabel), "20\xE2\x80\x89"
                                         "000");
    EXPECT_EQ(Text(welcome->_tokenLabel), "25") << "five packs of five tokens";
    EXPECT_EQ(Text(welcome->_priceLabel), "Price unknown");
    EXPECT_FALSE(welcome->_priceLabel->richText()) << "the store's text is never read as markup";

    // The catalogue's key packs in its order, priced as the store has not answered.
    struct Row {
        const char* product;
        const char* amount;
        bool mostPopular;
    } rows[] = {{"vellgate.keys.small", "20", false},
                {"vellgate.keys.medium", "60", true},
                {"vellgate.keys.large", "150", false}};
    const auto& cells = content->keyPackCells();
    // The loop runs over the cells but also indexes the rows, so a differing count has to stop the
    // test first; a fourth cell would read past the array.
    ASSERT_EQ(cells.size(), std::size(rows));
    EXPECT_EQ(column->GetChild(6)->childCount(), 4) << "the key packs, then the key video offer";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ASSERT_NE(cells[i]->item(), nullptr);
        EXPECT_EQ(cells[i]->item()->productId, rows[i].product);
        EXPECT_EQ(Text(cells[i]->_amountLabel), rows[i].amount) << i;
        EXPECT_EQ(Text(cells[i]->_priceLabel), "Price unknown") << i;
        // Compared in both directions: the medium pack must show the marker, and the small and
        // large packs must hide it.
        EXPECT_EQ(cells[i]->_mostPopularMarker->activeSelf(), rows[i].mostPopular) << i;
        EXPECT_EQ(cells[i]->cellOrigin(), "ShopContent");
        EXPECT_NE(cells[i]->_priceLabel->font(), nullptr) << "the view's font";
    }
}

// Reaches the same content by the pager. The page's index is found by its type, so the test
// survives a reordering of the pages, and that index then picks the navigation button to press.
TEST(ShopStartup, TheNavigationBarReachesTheShopPageWithTheSameGroupsAndKeyPacks) {
    ViewsFlow flow("shop-page");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    UI::Menu::MainScreen& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    int shopIndex = -1;
    for (int i = 0; i < main.pageCount(); ++i)
        if (dynamic_cast<Shop::Views::ShopPage*>(main.GetPage(i))) shopIndex = i;
    ASSERT_GE(shopIndex, 0) << "the pager's shop page is the shop's own";
    auto* page = dynamic_cast<Shop::Views::ShopPage*>(main.GetPage(shopIndex));
    // Relies on navigation buttons and pages sharing one order: the button at an index must lead
    // to the page at that index.
    main.navigationButtons()[static_cast<std::size_t>(shopIndex)]->_button->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return page->isFocused(); }, 120)) << main.currentPage() << " of " << shopIndex;

    Shop::Views::ShopContent* content = page->_shopContent;
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->vaultDealsHeader() && content->keysHeader() && content->coinsHeader());
    EXPECT_EQ(Text(content->vaultDealsHeader()->_title), "Vault deals");
    EXPECT_EQ(Text(content->keysHeader()->_title), "Keys");
    EXPECT_EQ(Text(content->coinsHeader()->_title), "Coins");
    std::vector<std::string> amounts;
    // Collected into one list so that a single comparison covers the number of packs, their
    // amounts and their order.
    for (const Shop::Views::InAppCurrencyCell* cell : content->keyPackCells())
        amounts.push_back(Text(cell->_amountLabel));
    EXPECT_EQ(amounts, (std::vector<std::string>{"20", "60", "150"}));
    EXPECT_NEAR(content->scrollRect()->content()->anchoredPosition().y, 0.0f, 0.01f) << "shown at its top";
}

// Follows the scroll in two stages: right after opening, the list is still at the top with a tween
// waiting, and a second later it rests at the keys. The expected end and duration are worked out
// from the live layout, so a change of cell heights does not break the test.
TEST(ShopStartup, NotEnoughKeysOpensTheShopAtTheTopAndScrollsToTheKeysAfterADelay) {
    StartupHarness game("shop-scroll");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(30);
    auto& ui = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>());
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    // With no keys at all, the price of 20 is certain to be out of reach, whatever a new save
    // starts with.
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys, 0});
    const Economy::CurrencyItem price[] = {{keys, 20}};
    ui.HandleNotEnoughCurrency(price, nullptr);
    auto shop = Service::Get<Shop::ShopPopup>();
    game.Step(1);
    ASSERT_EQ(ui.currentPopup(), shop.get());
    Shop::Views::ShopContent* content = shop->_shopContent;
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(shop->scrolledTo(), Shop::ShopPopup::ScrollTarget::Keys);
    // The tween must already exist while the list has not moved. This also guards the reads of its
    // delay and duration below.
    ASSERT_NE(content->scrollTween(), nullptr) << "the scroll waits for its delay";
    EXPECT_FLOAT_EQ(content->scrollTween()->delay(), Shop::Views::ShopContent::ScrollDelay);
    EXPECT_NEAR(content->scrollRect()->content()->anchoredPosition().y, 0.0f, 0.01f) << "at the top at once";

    // Then to the key header's end: the list's height less the header's y, less 200.
    const Engine::RectTransform* list = content->scrollRect()->content();
    // For a list 2400 high with the header at y 1500, the end is 2400 - 1500 - 200 = 700.
    const float end = list->sizeDelta().y -
                      Engine::RectTransform::Of(content->keysHeader()->sceneObject())->anchoredPosition().y - 200.0f;
    const float distance = std::abs(end);
    // The time grows with the distance up to 600 units and stays level after that: 300 units take
    // 0.1 + 0.4 * 0.5 = 0.3 s, and 600 or more take 0.5 s. The distance is simply the end's
    // absolute value because the list starts at 0.
    EXPECT_FLOAT_EQ(content->scrollTween()->duration(), 0.1f + 0.4f * std::min(1.0f, distance / 600.0f));
    game.Step(60); // past the delay and the tween, at 60 frames a second
    EXPECT_NEAR(list->anchoredPosition().y, end, 0.5f);
}

// The store's side of a purchase made by tapping a key pack in the shop.
struct ShopStore {
    // The store's address and key file go into the settings here because start-up happens later,
    // in OpenShopForKeys. The backend is already running by then, since the members are
    // initialised before this body.
    ShopStore() {
        responder.Install(backend);
        flow.harness.settings.storeUrl = backend.httpUrl("/");
        flow.harness.settings.storeKeyFile = responder.keyFile();
    }
    // A destructor's body runs before its members are destroyed, so the backend has stopped before
    // the flow and the responder installed in it go away.
    ~ShopStore() { backend.Stop(); }

    // The backend answers in real time while frames are stepped by hand, so each step also sleeps
    // for half a millisecond; the default limit thus allows at least 1.5 s. The condition is
    // tested before each step, so one that already holds costs no frame, and once more after the
    // last step.
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            flow.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    int Keys() const {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }
    // The menu with the store ready, then the shop popup as a missing key
    // price opens it: scrolled to keys, closing after a purchase.
    Shop::ShopPopup* OpenShopForKeys() {
        // Returns null as soon as one stage runs out of steps, so callers must assert on the
        // result before using it.
        flow.Start();
        if (flow.harness.StepUntilMenu(600, true) < 0) return nullptr;
        // The tests expect real prices in the cells and buy straight away, so the service has to
        // be able to purchase before the popup opens.
        if (!StepUntil(
                [] { return Service::Get<IInAppPurchaseService>()->state() == PurchaseServiceState::CanPurchase; }))
            return nullptr;
        if (!StepUntil([this] { return flow.MainScreenInFront(); })) return nullptr;
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        // Starting from exactly 0 lets the tests compare the wallet with the pack's amount alone;
        // a pack paid twice would show as double.
        Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys, 0});
        const Economy::CurrencyItem price[] = {{keys, 500}};
        flow.Ui().HandleNotEnoughCurrency(price, nullptr);
        auto* shop = Service::Get<Shop::ShopPopup>().get();
        if (!StepUntil([&] { return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); })) return nullptr;
        // The list has come to rest at the keys, where the player taps.
        const auto& scroll = shop->_shopContent->scrollTween();
        // No tween at all counts as being at rest, as does a finished one. Without this wait the
        // cell could move between the moment its centre is taken and the tap.
        if (!StepUntil([&] { return !scroll || scroll->isComplete(); })) return nullptr;
        return shop;
    }

    TestBackend backend;
    // Exists for its initialiser: the comma expression starts the backend at this place in the
    // member order, after it is built and before the responder and the flow. The value is true
    // whatever the start did.
    bool started = (backend.Start(), true);
    StoreResponder responder;
    // Declared last, so it is destroyed first, while the backend and the responder its settings
    // refer to still exist.
    ViewsFlow flow{"shop-purchase"};
};

TEST(ShopStartup, AKeyPackBoughtInThePopupIsPaidAndConfirmedOnceCelebratedAndClosesThePopup) {
    ShopStore s;
    Shop::ShopPopup* shop = s.OpenShopForKeys();
    ASSERT_NE(shop, nullptr);
    const auto& cells = shop->_shopContent->keyPackCells();
    ASSERT_FALSE(cells.empty());
    Shop::Views::InAppCurrencyCell* small = cells[0];
    EXPECT_NE(Text(small->_priceLabel), "Price unknown") << "the store's price once it answered";
    // Taken from the item the cell shows, so the test follows the catalogue if the pack's size
    // changes.
    const int packKeys = small->item()->loot.at(0).amount();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    // Nothing may have been celebrated yet, because the count of 1 awaited below has to belong to
    // this purchase.
    ASSERT_TRUE(celebration->shown().empty());

    s.flow.Tap(ViewsFlow::CentreOf(*small->_button));
    // The size is tested before the element is read, so an empty list is never indexed. Asking for
    // exactly one also means that a second transaction would make the wait run out.
    ASSERT_TRUE(
        s.StepUntil([&] { return s.responder.transactions().size() == 1 && s.responder.transactions()[0].confirmed; }));
    EXPECT_EQ(s.Keys(), packKeys) << "paid once";
    EXPECT_EQ(s.responder.transactions()[0].productId, "vellgate.keys.small");
    // The save has to remember the transaction's id as well as the keys, so a store that reports
    // the same purchase again can be recognised.
    EXPECT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->inApp().DoesTransactionExistInHistory(
        s.responder.transactions()[0].id));
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->inApp().consumablePurchaseCount(), 1);
    EXPECT_TRUE(shop->closeOnFocus()) << "armed by the purchase";

    // The overlay goes (the first focus, let pass), the celebration comes
    // and goes (the second, which closes the shop on the next frame).
    ASSERT_TRUE(s.StepUntil([&] { return celebration->shown().size() == 1; }));
    ASSERT_TRUE(s.StepUntil([&] { return s.flow.Ui().currentPopup() == celebration.get(); }));
    EXPECT_TRUE(s.flow.Ui().IsPopupShown(shop->internalCallbacks())) << "covered by the celebration, still open";
    EXPECT_TRUE(shop->closeOnFocus()) << "the overlay's going was let pass";
    ASSERT_TRUE(s.StepUntil(
        [&] {
            // The tap sits inside the condition and is repeated before each frame, so it does not
            // matter how many taps the celebration takes or when it begins to accept them.
            celebration->TapCurrentFlow();
            return s.flow.Ui().currentPopup() == shop;
        },
        600))
        << "the keys' celebration ends on a tap";
    ASSERT_TRUE(s.StepUntil([&] { return !s.flow.Ui().IsPopupShown(shop->internalCallbacks()); }, 120))
        << "then the shop closes itself";
    // Wallet, transactions and confirmations are read again at the very end, since a second
    // payment or confirmation could have come while the celebration ran.
    EXPECT_EQ(s.Keys(), packKeys);
    EXPECT_EQ(s.responder.transactions().size(), 1u);
    EXPECT_EQ(s.responder.transactions()[0].confirmCount, 1);
}

TEST(ShopStartup, TheWelcomeBundleIsPaidOnceAndLeavesTheShopOnceBought) {
    ShopStore s;
    Shop::ShopPopup* shop = s.OpenShopForKeys();
    ASSERT_NE(shop, nullptr);
    Shop::Views::WelcomeBundleCell* welcome = shop->_shopContent->welcomeBundleCell();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(welcome->sceneObject()->activeSelf());
    EXPECT_NE(Text(welcome->_priceLabel), "Price unknown") << "the store's price once it answered";

    // Two clicks with no frame between them: the second arrives before any answer to the first and
    // must not begin another purchase.
    welcome->OnClick();
    welcome->OnClick();
    ASSERT_TRUE(
        s.StepUntil([&] { return s.responder.transactions().size() == 1 && s.responder.transactions()[0].confirmed; }));
    EXPECT_EQ(s.responder.transactions()[0].productId, "vellgate.welcomepack");
    EXPECT_EQ(s.Keys(), 30) << "the pack's keys, paid once";
    // The cell disappears some frames after the confirmation, so this is awaited and not read at
    // once.
    ASSERT_TRUE(s.StepUntil([&] { return !welcome->sceneObject()->activeSelf(); }))
        << "no longer offered: the cell goes";
    // The catalogue data must agree with the view, or the bundle would be offered again the next
    // time the shop is filled.
    EXPECT_FALSE(Service::Get<Shop::Services::InAppData>()->IsProductAvailable(
        Service::Get<Shop::Services::InAppData>()->welcomePackInAppItem));
    EXPECT_EQ(s.responder.transactions().size(), 1u);
    EXPECT_EQ(s.responder.transactions()[0].confirmCount, 1);
}

TEST(ShopStartup, ACancelledPurchaseLeavesTheWalletAndTheCellAsTheyWere) {
    ShopStore s;
    Shop::ShopPopup* shop = s.OpenShopForKeys();
    ASSERT_NE(shop, nullptr);
    Shop::Views::InAppCurrencyCell* small = shop->_shopContent->keyPackCells().at(0);
    auto service = Service::Get<IInAppPurchaseService>();
    int failed = 0;
    auto failures = service->purchaseFailed().Subscribe([&failed](const std::string&) { ++failed; });

    // Scripted before the tap, so that the answer is in place when the request reaches the
    // responder.
    s.responder.ScriptPurchase(StorePurchaseAnswer::Cancelled);
    s.flow.Tap(ViewsFlow::CentreOf(*small->_button));
    // The failure event marks the end of the attempt. Asking for exactly 1 means that a failure
    // reported twice between two checks would not pass.
    ASSERT_TRUE(s.StepUntil([&] { return failed == 1; }));
    // Only once the shop is in front and at rest again do the checks below describe what the
    // player is left with.
    ASSERT_TRUE(s.StepUntil([&] { return s.flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); }));
    EXPECT_EQ(s.Keys(), 0);
    EXPECT_FALSE(shop->closeOnFocus());
    EXPECT_TRUE(small->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(small->_button->interactable()) << "still tappable";
}

} // namespace
} // namespace Vellgate::Tests
