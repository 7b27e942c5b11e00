// The shop's soft-currency and video offers in the running game: the shop
// popup opened from the status bar shows the current flash deals first,
// under their header and countdown; a free deal, a paid flash deal, a
// keys-to-coins conversion and the key video offer are each taken as a
// player would, and each pays exactly once on the wallet's journal however
// often it is tapped or its video answered.

#include "HeldVideos.h"
#include "NetworkClockStandIn.h"
#include "ViewsFlow.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "core/injection/Resolver.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "shop/IAdSystem.h"
#include "shop/IShopOffersManager.h"
#include "shop/views/CurrencyConversionCell.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppAdCell.h"
#include "shop/views/ShopAdFlashCell.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopFlashPayCell.h"
#include "shop/views/ShopFreeCell.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/Countdown.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// The wallet's analytics, as one line per earn or spend.
class WalletJournal final : public Analytics::ISoftCurrencyAnalytics {
public:
    std::vector<std::string> lines;

    void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) override {
        lines.push_back("earned " + std::string(source) + " " + Text(currency));
    }
    void SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                           std::span<const Economy::CurrencyItem> currency) override {
        lines.push_back("spent " + std::string(source) + " " + std::string(purchaseName) + " " + Text(currency));
    }

private:
    static std::string Text(std::span<const Economy::CurrencyItem> items) {
        std::string text;
        for (const auto& item : items)
            text += (text.empty() ? "" : ",") + item.ToString();
        return text;
    }
};

std::string Text(const Engine::Label* label) { return label ? label->text() : "<none>"; }

struct ShopOffers {
    ShopOffers() {
        flow.harness.settings.adjustBindings = [this](Core::Injection::Resolver& r) {
            // One fixed flash-deal period, the same deals each time.
            BindNetworkClock(r, clock);
            r.Unbind<Shop::IAdSystem>();
            r.ResultOf([videos = videos] {
                 return std::shared_ptr<Shop::IAdSystem>(videos);
             }).Resolves<Shop::IAdSystem>();
            r.Unbind<Analytics::ISoftCurrencyAnalytics>();
            r.ResultOf([journal = journal] {
                 return std::shared_ptr<Analytics::ISoftCurrencyAnalytics>(journal);
             }).Resolves<Analytics::ISoftCurrencyAnalytics>();
        };
    }

    // The menu, then the shop popup from the status bar's currency button.
    Shop::ShopPopup* OpenShop() {
        flow.Start();
        if (flow.harness.StepUntilMenu(600) < 0) return nullptr;
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return nullptr;
        auto bars = Service::Get<UI::Menu::StatusBarManager>();
        auto ready = [&bars] {
            UI::Menu::StatusBar* b = bars->currentStatusBar();
            return b && b->allowButtonPresses() && !b->isSliding() && !bars->isAnimating();
        };
        if (!flow.StepUntil(ready, 300)) return nullptr;
        flow.Tap(ViewsFlow::CentreOf(*bars->currentStatusBar()->currencyButton()->GetComponent<Engine::Button>()));
        auto* shop = dynamic_cast<Shop::ShopPopup*>(flow.Ui().popups().TryGetBound("shopPopup"));
        if (!shop || !flow.StepUntil([&] { return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); }, 120))
            return nullptr;
        return shop;
    }
    // After a restart (the scripted input went with the first game): the
    // menu, then the shop popup shown directly.
    Shop::ShopPopup* ReopenShop() {
        if (flow.harness.StepUntilMenu(600) < 0) return nullptr;
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return nullptr;
        auto* shop = dynamic_cast<Shop::ShopPopup*>(flow.Ui().popups().TryGetBound("shopPopup"));
        if (!shop) return nullptr;
        shop->ShowShop(false, false, false);
        if (!flow.StepUntil([&] { return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); }, 120))
            return nullptr;
        return shop;
    }
    // Taps through the celebration until the shop is in front again.
    bool BackToShop(Shop::ShopPopup* shop) {
        auto celebration = Service::Get<Onboarding::CelebrationPopup>();
        return flow.StepUntil(
            [&] {
                if (flow.Ui().currentPopup() == celebration.get()) celebration->TapCurrentFlow();
                return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop);
            },
            900);
    }
    int Amount(Economy::CurrencyParameters* kind) const {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind);
    }

    std::shared_ptr<NetworkClockStandIn> clock = std::make_shared<NetworkClockStandIn>();
    std::shared_ptr<HeldVideos> videos = std::make_shared<HeldVideos>();
    std::shared_ptr<WalletJournal> journal = std::make_shared<WalletJournal>();
    ViewsFlow flow{"shop-offer-cells"};
};

TEST(ShopOfferCellsStartup, TheFlashDealsComeFirstAndAFreeDealAConversionAndAVideoEachPayOnce) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    Shop::Views::ShopContent& content = *shop->_shopContent;
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();

    // The groups: flash deals, vault deals, keys, coins, each a header over its grid.
    ASSERT_NE(content.flashDealsHeader(), nullptr);
    EXPECT_EQ(Text(content.flashDealsHeader()->_title), "Flash deals");
    EXPECT_EQ(Text(content.flashDealsHeader()->_subTitle), "New deals in");
    EXPECT_TRUE(content.flashDealsHeader()->_clock->activeSelf()) << "the period's countdown";
    EXPECT_FALSE(content.vaultDealsHeader()->_clock->activeSelf()) << "vault deals have none";
    const Engine::Transform* column = content.flashDealsHeader()->transform()->parent();
    ASSERT_EQ(column->childCount(), 8);
    EXPECT_EQ(column->GetChild(0), content.flashDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(2), content.vaultDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(4), content.keysHeader()->transform());
    EXPECT_EQ(column->GetChild(6), content.coinsHeader()->transform());

    // The period's deals: one free deal first, three in all.
    const auto deals = Service::Get<Shop::IShopOffersManager>()->GetFlashDeals();
    ASSERT_TRUE(deals.has_value());
    ASSERT_EQ(content.flashDealCells().size(), 3u);
    auto* free = dynamic_cast<Shop::Views::ShopFreeCell*>(content.flashDealCells()[0]);
    ASSERT_NE(free, nullptr);
    const Economy::CurrencyItem gift = free->deal()->data().toCurrencyItem;
    EXPECT_EQ(Text(free->_amountLabel), std::to_string(gift.count()));
    EXPECT_FALSE(free->locked());

    // Each currency group ends with its video cell; the coins hold the conversions first.
    const auto& keyGrid = *content.keysHeader()->transform()->parent()->GetChild(5);
    EXPECT_EQ(keyGrid.GetChild(keyGrid.childCount() - 1), content.keysAdCell()->transform());
    ASSERT_EQ(content.conversionCells().size(), 3u);
    const auto& coinGrid = *column->GetChild(7);
    ASSERT_EQ(coinGrid.childCount(), 4);
    EXPECT_EQ(coinGrid.GetChild(3), content.coinsAdCell()->transform());
    struct ConversionRow {
        const char* amount;
        const char* price;
    } conversions[] = {{"1000", "10"},
                       {"5000", "45"},
                       {"10\xE2\x80\x89"
                        "000",
                        "80"}};
    for (std::size_t i = 0; i < std::size(conversions); ++i) {
        EXPECT_EQ(Text(content.conversionCells()[i]->_amountLabel), conversions[i].amount) << i;
        EXPECT_EQ(Text(content.conversionCells()[i]->_priceLabel), conversions[i].price) << i;
    }

    // The free deal: a tap and a second one before the celebration pay once.
    const int giftBefore = s.Amount(gift.type());
    s.journal->lines.clear();
    s.flow.Tap(ViewsFlow::CentreOf(*free->_button));
    free->OnClick();
    EXPECT_EQ(s.Amount(gift.type()), giftBefore + gift.count());
    EXPECT_EQ(s.journal->lines, (std::vector<std::string>{"earned ShopFreeOffer " + gift.ToString()}));
    EXPECT_TRUE(free->deal()->isConsumed());
    EXPECT_TRUE(free->locked());
    EXPECT_FALSE(free->_button->interactable());
    ASSERT_TRUE(s.BackToShop(shop));
    EXPECT_EQ(celebration->shown().size(), 1u);
    EXPECT_TRUE(free->locked()) << "still taken after the shop's refresh";

    // A paid flash deal (every period has one): spent and earned once, then consumed.
    Shop::Views::ShopFlashPayCell* paid = nullptr;
    for (Shop::Views::ShopOfferCell* cell : content.flashDealCells())
        if (!paid) paid = dynamic_cast<Shop::Views::ShopFlashPayCell*>(cell);
    ASSERT_NE(paid, nullptr);
    const Shop::CurrencyConversion& deal = paid->deal()->data();
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({deal.fromCurrencyItem.type(), 0});
    s.journal->lines.clear();
    paid->OnClick();
    EXPECT_TRUE(s.journal->lines.empty()) << "unaffordable: nothing spent or earned";
    EXPECT_FALSE(paid->deal()->isConsumed());
    Service::Get<Economy::Wallet>()->SetCurrencyAmount(deal.fromCurrencyItem);
    const int gainBefore = s.Amount(deal.toCurrencyItem.type());
    s.journal->lines.clear();
    s.flow.Tap(ViewsFlow::CentreOf(*paid->_button));
    paid->OnClick();
    EXPECT_EQ(s.Amount(deal.fromCurrencyItem.type()), 0);
    EXPECT_EQ(s.Amount(deal.toCurrencyItem.type()), gainBefore + deal.toCurrencyItem.count());
    ASSERT_EQ(s.journal->lines.size(), 2u) << "one spend, one earn";
    EXPECT_EQ(s.journal->lines[0].rfind(
                  "spent ShopConversionOffer " + Shop::Views::ConversionCell::PurchaseName(deal) + " ", 0),
              0u)
        << s.journal->lines[0];
    EXPECT_TRUE(paid->deal()->isConsumed());
    EXPECT_TRUE(paid->locked());
    ASSERT_TRUE(s.BackToShop(shop));

    // A conversion: paid with keys once, refused without them.
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys, 10});
    const int coinsBefore = s.Amount(coins);
    s.journal->lines.clear();
    Shop::Views::CurrencyConversionCell* small = content.conversionCells()[0];
    // Taps reach only what the list shows: scrolled to the coins first.
    content.ScrollToCoins();
    s.flow.Step(60);
    s.flow.Tap(ViewsFlow::CentreOf(*small->_button));
    EXPECT_EQ(s.Amount(keys), 0);
    EXPECT_EQ(s.Amount(coins), coinsBefore + 1000);
    EXPECT_EQ(s.journal->lines,
              (std::vector<std::string>{
                  "spent ShopConversionOffer 10keys_to_1000coins " + Economy::CurrencyItem(keys, 10).ToString(),
                  "earned ShopConversionOffer " + Economy::CurrencyItem(coins, 1000).ToString()}));
    ASSERT_TRUE(s.BackToShop(shop));
    EXPECT_EQ(small->_priceLabel->color(), small->_insufficientFundsColor) << "no keys left for it";
    small->OnClick();
    EXPECT_EQ(s.Amount(coins), coinsBefore + 1000) << "refused: nothing paid";
    EXPECT_EQ(s.journal->lines.size(), 2u);
    EXPECT_FALSE(small->locked()) << "a conversion is never used up";

    // The key video: a rewarded finish takes one use and pays once; a
    // repeated answer and a skipped video pay nothing.
    Shop::Views::InAppAdCell* video = content.keysAdCell();
    auto offers = Service::Get<Shop::IShopOffersManager>();
    const int uses = offers->GetRemainingAdForKeys();
    ASSERT_GE(uses, 2);
    const Economy::CurrencyItem reward = offers->GetAdForKeysReward();
    EXPECT_EQ(Text(video->_remainingUsesLabel), std::to_string(uses));
    EXPECT_EQ(Text(video->_amountLabel), std::to_string(reward.count()));
    s.journal->lines.clear();
    content.ScrollToKeys();
    s.flow.Step(60);
    s.flow.Tap(ViewsFlow::CentreOf(*video->_button));
    ASSERT_EQ(s.videos->placements, (std::vector<std::string>{"ShopAdOffer_Keys"}));
    s.videos->Answer(0, true);
    s.videos->Answer(0, true);
    EXPECT_EQ(s.Amount(keys), reward.count()) << "paid once";
    EXPECT_EQ(offers->GetRemainingAdForKeys(), uses - 1);
    EXPECT_EQ(Text(video->_remainingUsesLabel), std::to_string(uses - 1)) << "redrawn at once";
    EXPECT_EQ(s.journal->lines, (std::vector<std::string>{"earned ShopAdOffer_Keys " + reward.ToString()}));
    ASSERT_TRUE(s.BackToShop(shop));
    video->OnClick();
    ASSERT_EQ(s.videos->placements.size(), 2u);
    s.videos->Answer(1, false);
    EXPECT_EQ(s.Amount(keys), reward.count());
    EXPECT_EQ(offers->GetRemainingAdForKeys(), uses - 1) << "a skipped video leaves the offer";
    EXPECT_EQ(celebration->shown().size(), 4u);

    // No use left: the countdown to the offer's refresh, and taps do nothing.
    while (offers->GetRemainingAdForKeys() > 0)
        offers->ConsumeAdForKeys();
    content.RefreshUI();
    EXPECT_TRUE(video->locked());
    EXPECT_TRUE(video->_timerContainer->activeSelf());
    EXPECT_EQ(video->_countdown->end(), offers->keyEndTime());
    video->OnClick();
    EXPECT_EQ(s.videos->placements.size(), 2u) << "no video asked for";
}

TEST(ShopOfferCellsStartup, WhenThePeriodEndsWhileOpenTheNewCardsScaleInAndTakeTapsOnlyAfterwards) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    Shop::Views::ShopContent& content = *shop->_shopContent;
    const std::vector<Shop::Views::ShopOfferCell*> old = content.flashDealCells();
    ASSERT_FALSE(old.empty());
    auto offers = Service::Get<Shop::IShopOffersManager>();
    const Engine::DateTime end = offers->GetFlashDeals()->expires();
    content.RefreshUI();
    EXPECT_EQ(content.flashDealCells(), old) << "the same period keeps its cells";

    s.clock->time = end + Engine::TimeSpan::FromSeconds(1);
    ASSERT_TRUE(s.flow.StepUntil([&] { return content.flashDealCells() != old; }, 180))
        << "the header's countdown ran out";
    const std::vector<Shop::Views::ShopOfferCell*> cards = content.flashDealCells();
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_FALSE(card->sceneObject()->activeSelf()) << "hidden until its frame";
        EXPECT_FALSE(card->_button->interactable());
    }
    s.flow.Step(Shop::Views::ShopContent::CardShowDelayFrames);
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_TRUE(card->sceneObject()->activeSelf());
        EXPECT_LT(card->transform()->localScale().x, 0.7f) << "from half size";
        EXPECT_FALSE(card->_button->interactable()) << "no taps while it scales";
    }
    s.flow.Step(60); // the 0.8 s scale, at 60 frames a second
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_TRUE(card->_button->interactable());
    }
    EXPECT_GT(offers->GetFlashDeals()->expires(), end) << "the next period's deals";
}

TEST(ShopOfferCellsStartup, AFreeDealAndItsPayoutSurviveAKillTogetherOrNotAtAll) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    // The free deal of the reopened shop (a restart makes every asset anew).
    Shop::Views::ShopFreeCell* free = nullptr;
    Economy::CurrencyItem gift;
    const auto takeFreeCell = [&] {
        free = dynamic_cast<Shop::Views::ShopFreeCell*>(shop->_shopContent->flashDealCells().at(0));
        if (free) gift = free->deal()->data().toCurrencyItem;
        return free != nullptr;
    };
    ASSERT_TRUE(takeFreeCell());
    const int before = s.Amount(gift.type());

    // Taken, then killed before the game saved: neither the deal nor its payout.
    free->OnClick();
    ASSERT_EQ(s.Amount(gift.type()), before + gift.count());
    s.flow.harness.Restart();
    shop = s.ReopenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(takeFreeCell());
    EXPECT_EQ(s.Amount(gift.type()), before);
    EXPECT_FALSE(free->deal()->isConsumed());
    EXPECT_FALSE(free->locked());

    // Taken, saved, killed: both, once.
    free->OnClick();
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    s.flow.harness.Restart();
    shop = s.ReopenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(takeFreeCell());
    EXPECT_EQ(s.Amount(gift.type()), before + gift.count());
    EXPECT_TRUE(free->deal()->isConsumed());
    EXPECT_TRUE(free->locked());
    free->OnClick();
    EXPECT_EQ(s.Amount(gift.type()), before + gift.count()) << "taken once for good";
}

} // namespace
} // namespace Vellgate::Tests
