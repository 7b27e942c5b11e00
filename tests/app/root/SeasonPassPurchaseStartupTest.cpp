// The season pass's purchase popups and intro in the running game: opened
// by the UI system from their registry entries over the main screen, on the
// served season of the local backend and the real wallet, season pass
// service and shop. Keys unlock the premium track once and close the
// popup; a missing price opens the shop at its keys; the progress purchase
// pays once, then calls back and closes; the intro marks its season seen,
// also across a restart.

#include "SeasonPassFlow.h"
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
#include "shop/views/ShopPopup.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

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

    SetKeys(price->count());
    flow.Ui().CloseCurrentPopup();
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

} // namespace
} // namespace Vellgate::Tests
