// The season pass's purchase popups and intro in the running game: opened
// by the UI system from their registry entries over the main screen, on the
// served season of the local backend and the real wallet, season pass
// service and shop. Keys unlock the premium track once and close the
// popup; a missing price opens the shop at its keys; the progress purchase
// pays once, then calls back and closes; the intro marks its season seen,
// also across a restart. Bought at the store (the test backend's store
// responder), the season pass product unlocks the premium track once with
// one confirm, also when the game is killed before its save and the store
// delivers the purchase again.

#include "SeasonPassFlow.h"
#include "app/root/StorePlatform.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/views/PremiumButtonCurrency.h"
#include "liveops/views/PremiumButtonIAP.h"
#include "liveops/views/SeasonPassIntroPopup.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/views/ShopPopup.h"
#include "test-backend/StoreResponder.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Progression::ISeasonPassService;
using LiveOps::Views::SeasonPassIntroPopup;
using LiveOps::Views::SeasonPassPurchasePremiumPopup;
using LiveOps::Views::SeasonPassPurchaseTierPopup;

std::string Text(const Engine::Label* label) { return label ? label->text() : "<no label>"; }

class SeasonPassPurchaseStartupTest : public SeasonPassFlowTest {
protected:
    SeasonPassPurchaseStartupTest() : SeasonPassFlowTest("seasonpass-purchase") {}
    static void SetKeys(int amount) {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys, amount});
    }
    static int Keys() {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }
    template <class T>
    T& Registered(const char* property) {
        return flow.Ui().popups().Get<T>(property);
    }
    SeasonPassPurchasePremiumPopup& ShowPremium(int& purchased) {
        auto& popup = Registered<SeasonPassPurchasePremiumPopup>("seasonPassPurchasePremiumPopup");
        popup.Show(SeasonPassPurchasePremiumPopup::Payload(
            Pass()->GetCurrentSeasonInfo(), Pass()->currencyPriceForPremium(), [&purchased] { ++purchased; }));
        return popup;
    }
};

TEST_F(SeasonPassPurchaseStartupTest, ThePremiumPopupShowsThePriceTheTimeLeftAndOneModelPerRender) {
    UnlockThePass();
    SetKeys(0);
    int purchased = 0;
    for (int showing = 0; showing < 3; ++showing) {
        SeasonPassPurchasePremiumPopup& popup = ShowPremium(purchased);
        ASSERT_TRUE(ShownAndSettled(&popup)) << showing;
        const int price = Pass()->currencyPriceForPremium().count();
        ASSERT_GT(price, 0);
        EXPECT_EQ(Text(popup._currency->_text), std::to_string(price));
        EXPECT_FALSE(popup._currency->canAfford());
        EXPECT_EQ(popup._currency->_buttonEffect->colors(), popup._currency->_unavailableSetup.buttonColor);
        // 22 days and 12 hours to the season's end: the days alone.
        EXPECT_EQ(popup._timeLeft->sceneObject()->activeSelf(), true);
        EXPECT_EQ(Text(popup._timeLeft->GetComponent<Engine::Label>()), "Season ends in 22d");
        EXPECT_EQ(popup._seasonPassIconRenderSmall->addedCount() + popup._seasonPassIconRenderCentered->addedCount(),
                  1);
        EXPECT_EQ(popup._goldPassIconRender->addedCount(), 1);
        EXPECT_LE(popup._seasonSpecificSkinRender->addedCount(), 1);
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(Closed(&popup)) << showing;
        EXPECT_EQ(popup._goldPassIconRender->addedCount(), 0) << "cleared when hidden";
        EXPECT_FALSE(popup._iap->subscribed()) << "the store button let go when hidden";
    }
    EXPECT_EQ(purchased, 0);
}

TEST_F(SeasonPassPurchaseStartupTest, KeysUnlockThePremiumTrackOnceAndCloseThePopup) {
    UnlockThePass();
    const int price = Pass()->currencyPriceForPremium().count();
    SetKeys(0);
    int purchased = 0;
    SeasonPassPurchasePremiumPopup& popup = ShowPremium(purchased);
    ASSERT_TRUE(ShownAndSettled(&popup));

    // Without keys the shop opens at its keys, closing after a purchase; nothing is spent.
    flow.Tap(ViewsFlow::CentreOf(*popup._currency->_buttonEffect->_button));
    auto shop = Service::Get<Shop::ShopPopup>();
    ASSERT_TRUE(ShownAndSettled(shop.get()));
    EXPECT_EQ(shop->scrolledTo(), Shop::ShopPopup::ScrollTarget::Keys);
    EXPECT_TRUE(shop->payload().shouldCloseAfterPurchase());
    EXPECT_FALSE(Pass()->HasUnlockedPremiumForSeason(*Pass()->GetCurrentSeasonId()));

    // Back from the shop with keys: the button takes its available look.
    SetKeys(price + 40);
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(popup._currency->_buttonEffect->colors(), popup._currency->_availableSetup.buttonColor);

    flow.Tap(ViewsFlow::CentreOf(*popup._currency->_buttonEffect->_button));
    ASSERT_TRUE(Closed(&popup));
    EXPECT_TRUE(Pass()->HasUnlockedPremiumForSeason(*Pass()->GetCurrentSeasonId()));
    EXPECT_EQ(Keys(), 40);
    EXPECT_EQ(purchased, 1);
    // A second tap of the (now hidden) button spends and celebrates nothing.
    popup._currency->TryPurchasePremium();
    EXPECT_EQ(Keys(), 40);
    EXPECT_EQ(purchased, 1);
}

TEST_F(SeasonPassPurchaseStartupTest, TheTierPopupBuysTheProgressThenCallsBackAndCloses) {
    UnlockThePass();
    const auto price = Pass()->GetProgressToNextRewardPrice();
    ASSERT_TRUE(price);
    SetKeys(0);
    int bought = 0;
    auto& popup = Registered<SeasonPassPurchaseTierPopup>("seasonPassPurchaseTierPopup");
    popup.Show(SeasonPassPurchaseTierPopup::Payload(*price, [&bought] { ++bought; }));
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(Text(popup._costLabel), std::to_string(price->count()));
    EXPECT_EQ(Text(popup._title.textLabel), "Complete the tier");
    EXPECT_EQ(popup._purchaseButton->colors(), popup._lockedButtonColor);

    flow.Tap(ViewsFlow::CentreOf(*popup._purchaseButton->_button));
    auto shop = Service::Get<Shop::ShopPopup>();
    ASSERT_TRUE(ShownAndSettled(shop.get()));
    EXPECT_TRUE(shop->payload().shouldCloseAfterPurchase());
    EXPECT_TRUE(shop->payload().scrollToKeys());
    EXPECT_FALSE(shop->payload().scrollToCoins());
    EXPECT_EQ(bought, 0);

    // A popup showing a price below the service's (one shown before a
    // price change): the service refuses, so nothing is spent or called
    // back and the popup stays open.
    ASSERT_GT(price->count(), 1);
    SetKeys(1);
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(shop.get()));
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&popup));
    popup.Show(SeasonPassPurchaseTierPopup::Payload(Economy::CurrencyItem(price->type(), 1), [&bought] { ++bought; }));
    ASSERT_TRUE(ShownAndSettled(&popup));
    flow.Tap(ViewsFlow::CentreOf(*popup._purchaseButton->_button));
    flow.Step(30);
    EXPECT_EQ(flow.Ui().currentPopup(), &popup);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Keys(), 1);
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(Closed(&popup));

    SetKeys(price->count());
    popup.Show(SeasonPassPurchaseTierPopup::Payload(*price, [&bought] { ++bought; }));
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(popup._purchaseButton->colors(), popup._normalButtonColor);
    const auto info = Pass()->GetCurrentSeasonInfo();
    const std::uint64_t xpBefore = info->xpInSeason();
    flow.Tap(ViewsFlow::CentreOf(*popup._purchaseButton->_button));
    ASSERT_TRUE(Closed(&popup));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Keys(), 0);
    EXPECT_GT(Pass()->GetCurrentSeasonInfo()->xpInSeason(), xpBefore);
}

TEST_F(SeasonPassPurchaseStartupTest, TheIntroShowsTheReleaseTextAndMarksItsSeasonSeenAcrossARestart) {
    UnlockThePass();
    ASSERT_TRUE(Pass()->hasCurrentSeason());
    EXPECT_TRUE(Pass()->showSeasonIntro());
    auto& intro = Registered<SeasonPassIntroPopup>("seasonPassIntroPopup");
    intro.Show();
    ASSERT_TRUE(ShownAndSettled(&intro));
    EXPECT_EQ(Text(intro._text), "A new season has begun: run to earn its rewards");
    EXPECT_FALSE(Pass()->showSeasonIntro());
    flow.Tap(ViewsFlow::CentreOf(*intro._continueButton));
    ASSERT_TRUE(Closed(&intro));
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    StartToTheMenu(true);
    EXPECT_FALSE(Pass()->showSeasonIntro());
}

// The game with a store: the routes of a store responder of this test on
// the suite's backend, taken away before the responder goes.
class SeasonPassStoreStartupTest : public SeasonPassPurchaseStartupTest {
protected:
    void BeforeStart() override {
        responder.Install(*backend);
        flow.harness.settings.storeUrl = backend->httpUrl("/");
        flow.harness.settings.storeKeyFile = responder.keyFile();
    }
    void TearDown() override { backend->ClearScripts(); }

    bool StepUntil(const std::function<bool()>& done) { return flow.StepUntilAnswered(done); }
    bool StoreReady() {
        return StepUntil([] {
            return Service::Get<Shop::Services::IInAppPurchaseService>()->state() ==
                   Shop::Services::PurchaseServiceState::CanPurchase;
        });
    }
    std::vector<Tools::TestBackend::StoreTransaction> Bought() const {
        std::vector<Tools::TestBackend::StoreTransaction> bought;
        for (const auto& t : responder.transactions())
            if (t.productId == "vellgate.seasonpass.gold") bought.push_back(t);
        return bought;
    }
    bool Premium() { return Pass()->HasUnlockedPremiumForSeason(*Pass()->GetCurrentSeasonId()); }
    static std::size_t StoreCalls(std::string_view call) {
        return Service::Get<App::Root::StorePlatform>()->journal().Count(call);
    }
    static int Restored() { return Service::Get<Persistence::Save::ISaveGame>()->inApp().restoredPurchaseCount(); }

    // Started again on the save: premium, and the one purchase confirmed once.
    void RestartAndExpectOnePurchase() {
        StartToTheMenu(true);
        ASSERT_TRUE(StoreReady());
        flow.Step(30);
        EXPECT_TRUE(Premium());
        ASSERT_EQ(Bought().size(), 1u);
        EXPECT_EQ(Bought()[0].confirmCount, 1);
    }

    Tools::TestBackend::StoreResponder responder;
};

TEST_F(SeasonPassStoreStartupTest, TheStoreButtonUnlocksPremiumOnceWithOneConfirmAndClosesThePopup) {
    UnlockThePass();
    ASSERT_TRUE(StoreReady());
    int purchased = 0;
    SeasonPassPurchasePremiumPopup& popup = ShowPremium(purchased);
    ASSERT_TRUE(ShownAndSettled(&popup));
    EXPECT_EQ(Text(popup._iap->_text), "7,99 \u20ac");

    flow.Tap(ViewsFlow::CentreOf(*popup._iap->_button));
    // A second tap while the first is under way starts nothing.
    flow.Tap(ViewsFlow::CentreOf(*popup._iap->_button));
    ASSERT_TRUE(StepUntil([&] { return Bought().size() == 1 && Bought()[0].confirmed && purchased == 1; }));
    // It ends under the store's overlay; the popup closes once it is back on top.
    ASSERT_TRUE(Closed(&popup));
    EXPECT_TRUE(Premium());
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(StoreCalls("Store.InitiatePurchase"), 1u);
    flow.Step(30);
    ASSERT_EQ(Bought().size(), 1u);
    EXPECT_EQ(Bought()[0].confirmCount, 1);
    EXPECT_EQ(Restored(), 0);

    // Started again on its save: still premium, nothing delivered again.
    RestartAndExpectOnePurchase();
    EXPECT_EQ(Restored(), 0);
}

TEST_F(SeasonPassStoreStartupTest, APurchaseDeliveredAgainAfterAKillBeforeItsSaveUnlocksPremiumOnceAsARestore) {
    UnlockThePass();
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    ASSERT_TRUE(StoreReady());
    const int restored = Restored();
    int purchased = 0;
    SeasonPassPurchasePremiumPopup& popup = ShowPremium(purchased);
    ASSERT_TRUE(ShownAndSettled(&popup));
    flow.Tap(ViewsFlow::CentreOf(*popup._iap->_button));
    // Killed in the frame the store reports the purchase, before it is saved.
    ASSERT_TRUE(StepUntil([] { return StoreCalls("Store.ProcessPurchase") == 1; }));
    ASSERT_EQ(Bought().size(), 1u);
    EXPECT_FALSE(Bought()[0].confirmed);

    StartToTheMenu(true);
    ASSERT_TRUE(StepUntil([&] { return Bought().size() == 1 && Bought()[0].confirmed; }));
    flow.Step(30);
    EXPECT_TRUE(Premium());
    EXPECT_EQ(Bought()[0].confirmCount, 1);
    EXPECT_EQ(Restored(), restored + 1);
    EXPECT_EQ(purchased, 0) << "the popup of the killed game celebrates nothing";

    // A third start finds nothing to pay or confirm.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    RestartAndExpectOnePurchase();
}

} // namespace
} // namespace Vellgate::Tests
