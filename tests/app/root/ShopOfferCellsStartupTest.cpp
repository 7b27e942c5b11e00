// The shop's soft-currency and video offers in the running game: the shop
// popup opened from the status bar shows the current flash deals first,
// under their header and countdown; a free deal, a paid flash deal, a
// keys-to-coins conversion, a vault deal and the key video offer are each
// taken as a player would, and each pays exactly once on the wallet's
// journal however often it is tapped or its video answered.

#include "HeldVideos.h"
#include "NetworkClockStandIn.h"
#include "ViewsFlow.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "analytics/IVaultAnalytics.h"
#include "core/injection/Resolver.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/VaultLootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/vaults/VaultParameters.h"
#include "onboarding/PresentationObject.h"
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
#include "shop/views/VaultDealCell.h"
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
    // Grows for as long as the test runs, restarts included. Tests clear it just before an action,
    // so that what they compare afterwards comes from that action alone.
    std::vector<std::string> lines;

    void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) override {
        lines.push_back("earned " + std::string(source) + " " + Text(currency));
    }
    // Puts the purchase name between source and currency, as in "spent ShopConversionOffer
    // 10keys_to_1000coins" followed by the items, so a test can match the start of a line without
    // knowing how the items print.
    void SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                           std::span<const Economy::CurrencyItem> currency) override {
        lines.push_back("spent " + std::string(source) + " " + std::string(purchaseName) + " " + Text(currency));
    }

private:
    // Joins the items with commas and no spaces. An empty span gives an empty text, and the
    // journal line then ends in a space.
    static std::string Text(std::span<const Economy::CurrencyItem> items) {
        std::string text;
        for (const auto& item : items)
            text += (text.empty() ? "" : ",") + item.ToString();
        return text;
    }
};

// The vaults reported added, as "{kind} {source}".
class VaultJournal final : public Analytics::IVaultAnalytics {
public:
    // One entry per reported vault in the order of the reports, so a deal of two vaults must leave
    // two entries.
    std::vector<std::string> added;

    void LogVaultAdded(Hideout::Upgrades::VaultType vaultType, std::string_view source) override {
        added.push_back(Hideout::Upgrades::ToString(vaultType) + " " + std::string(source));
    }
    // Openings and purchases are dropped on purpose, so that the list counts additions only.
    void LogVaultOpened(const Analytics::VaultOpenedReport&) override {}
    void LogVaultPurchased(Hideout::Upgrades::VaultType, std::span<const Hideout::Upgrades::VaultType>,
                           Hideout::Upgrades::VaultPriceType, const Analytics::CurrencyAnalyticsItem*) override {}
};

// A missing label becomes a text that matches no expected value, so a check fails with a readable
// message instead of reading through null.
std::string Text(const Engine::Label* label) { return label ? label->text() : "<none>"; }

struct ShopOffers {
    ShopOffers() {
        // Only stores the function; the members it uses are already built when this body runs. It
        // holds this, so a ShopOffers must stay where it was made while its harness can still
        // start a game.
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
            r.Unbind<Analytics::IVaultAnalytics>();
            r.ResultOf([vaults = vaults] {
                 return std::shared_ptr<Analytics::IVaultAnalytics>(vaults);
             }).Resolves<Analytics::IVaultAnalytics>();
        };
    }

    // The menu, then the shop popup from the status bar's currency button.
    Shop::ShopPopup* OpenShop() {
        // Reports failure as null, because the fatal assertions of GoogleTest can be used only in
        // functions returning void. Callers assert on the result before they use it.
        flow.Start();
        if (flow.harness.StepUntilMenu(600) < 0) return nullptr;
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return nullptr;
        auto bars = Service::Get<UI::Menu::StatusBarManager>();
        // Reads the current bar afresh at each step, since it may be missing at first. The tap is
        // aimed at the button's centre at one moment, so the bar must have stopped sliding and
        // must accept presses by then.
        auto ready = [&bars] {
            UI::Menu::StatusBar* b = bars->currentStatusBar();
            return b && b->allowButtonPresses() && !b->isSliding() && !bars->isAnimating();
        };
        if (!flow.StepUntil(ready, 300)) return nullptr;
        flow.Tap(ViewsFlow::CentreOf(*bars->currentStatusBar()->currencyButton()->GetComponent<Engine::Button>()));
        auto* shop = dynamic_cast<Shop::ShopPopup*>(flow.Ui().popups().TryGetBound("shopPopup"));
        // The popup is found by its bound name and checked for null first; the wait then requires
        // that it is both on top and settled, so later taps meet cells at rest.
        if (!shop || !flow.StepUntil([&] { return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop); }, 120))
            return nullptr;
        return shop;
    }
    // After a restart (the scripted input went with the first game): the
    // menu, then the shop popup shown directly.
    Shop::ShopPopup* ReopenShop() {
        // Expects that the harness has already been restarted, so it does not start the flow
        // itself. The popup it returns belongs to the new game, and pointers taken from the old
        // one must be fetched again.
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
        // Succeeds as soon as the shop is on top and settled, so it passes at once when no
        // celebration is open and does not wait for one that has yet to appear. Several
        // celebrations in a row are tapped away one after another; after 900 steps without success
        // it returns false.
        auto celebration = Service::Get<Onboarding::CelebrationPopup>();
        return flow.StepUntil(
            [&] {
                if (flow.Ui().currentPopup() == celebration.get()) celebration->TapCurrentFlow();
                return flow.Ui().currentPopup() == shop && ViewsFlow::Settled(shop);
            },
            900);
    }
    // Needs a kind that is not null and that belongs to the running game. The wallet is asked for
    // at each call, so the amount is the current game's after a restart too.
    int Amount(Economy::CurrencyParameters* kind) const {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind);
    }

    std::shared_ptr<NetworkClockStandIn> clock = std::make_shared<NetworkClockStandIn>();
    std::shared_ptr<HeldVideos> videos = std::make_shared<HeldVideos>();
    std::shared_ptr<WalletJournal> journal = std::make_shared<WalletJournal>();
    std::shared_ptr<VaultJournal> vaults = std::make_shared<VaultJournal>();
    // Declared last, so it is destroyed first, while the clock, videos and journals it was given
    // are still held here.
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
    // The column holds the bundle at 0 and then four pairs of header and grid, 1 + 4 * 2 = 9
    // children. Headers therefore sit at 1, 3, 5 and 7, and each group's grid is the child right
    // after its header.
    const Engine::Transform* column = content.flashDealsHeader()->transform()->parent();
    ASSERT_EQ(column->childCount(), 9) << "the welcome bundle first";
    EXPECT_EQ(column->GetChild(1), content.flashDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(3), content.vaultDealsHeader()->transform());
    EXPECT_EQ(column->GetChild(5), content.keysHeader()->transform());
    EXPECT_EQ(column->GetChild(7), content.coinsHeader()->transform());

    // The period's deals: one free deal first, three in all.
    const auto deals = Service::Get<Shop::IShopOffersManager>()->GetFlashDeals();
    ASSERT_TRUE(deals.has_value());
    ASSERT_EQ(content.flashDealCells().size(), 3u);
    auto* free = dynamic_cast<Shop::Views::ShopFreeCell*>(content.flashDealCells()[0]);
    ASSERT_NE(free, nullptr);
    // Copied, so the expected payout stays readable whatever happens to the cell or its deal
    // afterwards.
    const Economy::CurrencyItem gift = free->deal()->data().toCurrencyItem;
    EXPECT_EQ(Text(free->_amountLabel), std::to_string(gift.count()));
    EXPECT_FALSE(free->locked());

    // Each currency group ends with its video cell; the coins hold the conversions first.
    const auto& keyGrid = *content.keysHeader()->transform()->parent()->GetChild(6);
    EXPECT_EQ(keyGrid.GetChild(keyGrid.childCount() - 1), content.keysAdCell()->transform());
    ASSERT_EQ(content.conversionCells().size(), 3u);
    const auto& coinGrid = *column->GetChild(8);
    ASSERT_EQ(coinGrid.childCount(), 4);
    EXPECT_EQ(coinGrid.GetChild(3), content.coinsAdCell()->transform());
    // In the last row the literal is split after its escaped bytes: a hex escape takes in every
    // hex digit that follows, so the three zeros would otherwise become part of it.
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
    // The tap goes through the input and the button, while the call after it goes straight to the
    // cell. The second one therefore passes by the button's own state and tests that the cell
    // itself refuses a deal already taken.
    s.flow.Tap(ViewsFlow::CentreOf(*free->_button));
    free->OnClick();
    EXPECT_EQ(s.Amount(gift.type()), giftBefore + gift.count());
    EXPECT_EQ(s.journal->lines, (std::vector<std::string>{"earned ShopFreeOffer " + gift.ToString()}));
    EXPECT_TRUE(free->deal()->isConsumed());
    EXPECT_TRUE(free->locked());
    EXPECT_FALSE(free->_button->interactable());
    ASSERT_TRUE(s.BackToShop(shop));
    // This list grows through the whole test: one entry now, four after the paid deal, the
    // conversion and the video.
    EXPECT_EQ(celebration->shown().size(), 1u);
    EXPECT_TRUE(free->locked()) << "still taken after the shop's refresh";

    // A paid flash deal (every period has one): spent and earned once, then consumed.
    Shop::Views::ShopFlashPayCell* paid = nullptr;
    // Takes the first cell that charges a price; the test on paid keeps later matches from
    // replacing it.
    for (Shop::Views::ShopOfferCell* cell : content.flashDealCells())
        if (!paid) paid = dynamic_cast<Shop::Views::ShopFlashPayCell*>(cell);
    ASSERT_NE(paid, nullptr);
    const Shop::CurrencyConversion& deal = paid->deal()->data();
    // With nothing of the price's currency the deal must refuse and stay unconsumed. Afterwards
    // the wallet gets exactly the price, so a successful purchase leaves 0 and anything else shows
    // a wrong charge.
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({deal.fromCurrencyItem.type(), 0});
    s.journal->lines.clear();
    paid->OnClick();
    EXPECT_TRUE(s.journal->lines.empty()) << "unaffordable: nothing spent or earned";
    EXPECT_FALSE(paid->deal()->isConsumed());
    Service::Get<Economy::Wallet>()->SetCurrencyAmount(deal.fromCurrencyItem);
    const int gainBefore = s.Amount(deal.toCurrencyItem.type());
    s.journal->lines.clear();
    s.flow.Tap(ViewsFlow::CentreOf(*paid->_button));
    // As with the free deal, a second call straight to the cell must neither spend nor earn again;
    // the journal is expected to hold two lines, not four.
    paid->OnClick();
    EXPECT_EQ(s.Amount(deal.fromCurrencyItem.type()), 0);
    EXPECT_EQ(s.Amount(deal.toCurrencyItem.type()), gainBefore + deal.toCurrencyItem.count());
    ASSERT_EQ(s.journal->lines.size(), 2u) << "one spend, one earn";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The amounts at the end of the line are left open.
    EXPECT_EQ(s.journal->lines[0].rfind(
                  "spent ShopConversionOffer " + Shop::Views::ConversionCell::PurchaseName(deal) + " ", 0),
              0u)
        << s.journal->lines[0];
    EXPECT_TRUE(paid->deal()->isConsumed());
    EXPECT_TRUE(paid->locked());
    ASSERT_TRUE(s.BackToShop(shop));

    // A conversion: paid with keys once, refused without them.
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys, 10});
    // Read only now, because the flash deals taken above may already have changed the coins.
    const int coinsBefore = s.Amount(coins);
    s.journal->lines.clear();
    Shop::Views::CurrencyConversionCell* small = content.conversionCells()[0];
    // Taps reach only what the list shows: scrolled to the coins first.
    content.ScrollToCoins();
    // Gives the list a second's worth of frames to scroll, so that the button's centre is computed
    // from where the cell ends up.
    s.flow.Step(60);
    ASSERT_TRUE(s.BackToShop(shop)) << "a celebration still queued closes first";
    s.flow.Tap(ViewsFlow::CentreOf(*small->_button));
    EXPECT_EQ(s.Amount(keys), 0);
    EXPECT_EQ(s.Amount(coins), coinsBefore + 1000);
    // The name is built from price and gain, here 10 keys for 1000 coins. The order matters too:
    // the spend is reported before the earning.
    EXPECT_EQ(s.journal->lines,
              (std::vector<std::string>{
                  "spent ShopConversionOffer 10keys_to_1000coins " + Economy::CurrencyItem(keys, 10).ToString(),
                  "earned ShopConversionOffer " + Economy::CurrencyItem(coins, 1000).ToString()}));
    ASSERT_TRUE(s.BackToShop(shop));
    // The 10 keys went on the first purchase, so the price of 10 can no longer be met. The label
    // shows it by colour, while the cell stays unlocked and refuses only when it is clicked.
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
    // One use goes to the rewarded video and another must remain, or the skipped video further
    // down could not be asked for.
    ASSERT_GE(uses, 2);
    const Economy::CurrencyItem reward = offers->GetAdForKeysReward();
    EXPECT_EQ(Text(video->_remainingUsesLabel), std::to_string(uses));
    EXPECT_EQ(Text(video->_amountLabel), std::to_string(reward.count()));
    s.journal->lines.clear();
    content.ScrollToKeys();
    s.flow.Step(60);
    s.flow.Tap(ViewsFlow::CentreOf(*video->_button));
    // The tap only asks for a video. Nothing is paid until the test answers the request, which it
    // names by its position in this list.
    ASSERT_EQ(s.videos->placements, (std::vector<std::string>{"ShopAdOffer_Keys"}));
    s.videos->Answer(0, true);
    s.videos->Answer(0, true);
    // The conversion left 0 keys, so the whole amount is the reward itself; the repeated answer to
    // request 0 would have doubled it.
    EXPECT_EQ(s.Amount(keys), reward.count()) << "paid once";
    EXPECT_EQ(offers->GetRemainingAdForKeys(), uses - 1);
    EXPECT_EQ(Text(video->_remainingUsesLabel), std::to_string(uses - 1)) << "redrawn at once";
    EXPECT_EQ(s.journal->lines, (std::vector<std::string>{"earned ShopAdOffer_Keys " + reward.ToString()}));
    ASSERT_TRUE(s.BackToShop(shop));
    video->OnClick();
    ASSERT_EQ(s.videos->placements.size(), 2u);
    // Request 1 ends without a reward, so both the keys and the remaining uses must stay as the
    // first video left them.
    s.videos->Answer(1, false);
    EXPECT_EQ(s.Amount(keys), reward.count());
    EXPECT_EQ(offers->GetRemainingAdForKeys(), uses - 1) << "a skipped video leaves the offer";
    // One each for the free deal, the paid flash deal, the conversion and the rewarded video; the
    // refusals and the skipped video add none.
    EXPECT_EQ(celebration->shown().size(), 4u);

    // No use left: the countdown to the offer's refresh, and taps do nothing.
    while (offers->GetRemainingAdForKeys() > 0)
        offers->ConsumeAdForKeys();
    // The uses were taken directly from the offers manager, past the cell, so the content is
    // refreshed before the cell's lock and timer are read.
    content.RefreshUI();
    EXPECT_TRUE(video->locked());
    EXPECT_TRUE(video->_timerContainer->activeSelf());
    EXPECT_EQ(video->_countdown->end(), offers->keyEndTime());
    video->OnClick();
    // Still the two earlier requests: the click on the locked cell must not reach the video
    // source.
    EXPECT_EQ(s.videos->placements.size(), 2u) << "no video asked for";
}

TEST(ShopOfferCellsStartup, AVaultDealSpendsOnceAndOpensEachOfItsVaultsOnTheSpot) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    Shop::Views::ShopContent& content = *shop->_shopContent;
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    auto wallet = Service::Get<Economy::Wallet>();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();

    // The vault group holds the offers' deals, in order, under its header.
    const Engine::Transform* column = content.vaultDealsHeader()->transform()->parent();
    // Index 4 is the grid that follows the vault header at index 3 of the column.
    const Engine::Transform& vaultGrid = *column->GetChild(4);
    ASSERT_EQ(content.vaultDealCells().size(), 2u);
    ASSERT_EQ(vaultGrid.childCount(), 2);
    // The amount is the number of vaults in a deal and the price is in keys: one vault for 25, two
    // for 60.
    struct VaultRow {
        const char* amount;
        const char* price;
    } rows[] = {{"1", "25"}, {"2", "60"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Shop::Views::VaultDealCell* cell = content.vaultDealCells()[i];
        EXPECT_EQ(vaultGrid.GetChild(static_cast<int>(i)), cell->transform()) << i;
        EXPECT_EQ(Text(cell->_amountLabel), rows[i].amount) << i;
        EXPECT_EQ(Text(cell->_priceLabel), rows[i].price) << i;
        EXPECT_FALSE(cell->locked()) << i;
    }

    // Without the keys: refused, nothing spent, rolled or reported, still tappable.
    Shop::Views::VaultDealCell* pair = content.vaultDealCells()[1];
    const Shop::VaultDeal& deal = *pair->deal();
    // One key short of the price of 60, so the check covers the edge and not just an empty wallet.
    wallet->SetCurrencyAmount({keys, 59});
    content.RefreshUI();
    EXPECT_EQ(pair->_priceLabel->color(), pair->_insufficientFundsColor);
    s.journal->lines.clear();
    pair->OnClick();
    EXPECT_TRUE(s.journal->lines.empty());
    EXPECT_TRUE(s.vaults->added.empty());
    EXPECT_TRUE(pair->_button->interactable());

    // With them: a tap and a second one before the celebration spend once
    // and open both vaults at once.
    wallet->SetCurrencyAmount({keys, 60});
    // The wallet was set directly, so the prices are redrawn before their colour is compared.
    content.RefreshUI();
    EXPECT_EQ(pair->_priceLabel->color(), pair->_normalPriceColor);
    const std::size_t shownBefore = celebration->shown().size();
    s.flow.Tap(ViewsFlow::CentreOf(*pair->_button));
    // A vault deal stays on sale, so no consumed flag can stop this second call. It comes before
    // the celebration, and the checks below require a single spend and a single pair of vaults.
    pair->OnClick();
    ASSERT_FALSE(s.journal->lines.empty());
    EXPECT_EQ(s.journal->lines[0],
              "spent ShopVaultDeal 60keys_to_2Tier3 " + Economy::CurrencyItem(keys, 60).ToString());
    // What the vaults hold is rolled, so the number of earnings is not fixed. Requiring each line
    // after the first to be an earning is enough to rule out a second spend.
    for (std::size_t i = 1; i < s.journal->lines.size(); ++i)
        EXPECT_EQ(s.journal->lines[i].rfind("earned ShopVaultDeal ", 0), 0u) << "spent once: " << s.journal->lines[i];
    EXPECT_EQ(s.vaults->added, (std::vector<std::string>{"Tier3 ShopVaultDeal", "Tier3 ShopVaultDeal"}));
    // The shop may still be in front right after the tap, and BackToShop would then return before
    // the celebration had been shown at all. Waiting for the celebration first makes the count
    // below meaningful.
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.flow.Ui().currentPopup() == celebration.get(); }, 120));
    ASSERT_TRUE(s.BackToShop(shop));
    ASSERT_EQ(celebration->shown().size(), shownBefore + 1);
    const auto& entries = celebration->shown().back().loot;
    ASSERT_EQ(entries.size(), 2u) << "one per vault";
    for (const auto& entry : entries) {
        ASSERT_TRUE(entry->reward);
        // Compares addresses: the entry must name the very loot vault asset of the deal. The cast
        // turns the specific pointer into the base type that the reward reports.
        EXPECT_EQ(entry->reward->parameters(),
                  static_cast<Economy::LootParameters*>(deal.toVault.vaultParameters()->lootVault()));
        // The optional must hold a list before the list is read, so this check is fatal and the
        // next one is not.
        ASSERT_TRUE(entry->subRewards.has_value()) << "its own rolled contents";
        EXPECT_FALSE(entry->subRewards->empty());
    }
    EXPECT_TRUE(pair->_button->interactable()) << "a vault deal can be bought again";
    // The price of 60 is gone, so the colour must already have turned back without the test asking
    // for a refresh.
    EXPECT_EQ(pair->_priceLabel->color(), pair->_insufficientFundsColor);
}

TEST(ShopOfferCellsStartup, WhenThePeriodEndsWhileOpenTheNewCardsScaleInAndTakeTapsOnlyAfterwards) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    Shop::Views::ShopContent& content = *shop->_shopContent;
    // A copy of the pointers, used to notice when the cells are replaced. Once the new period
    // begins they may point to destroyed cells, so they are only compared and never followed.
    const std::vector<Shop::Views::ShopOfferCell*> old = content.flashDealCells();
    ASSERT_FALSE(old.empty());
    auto offers = Service::Get<Shop::IShopOffersManager>();
    // The end of the current period is kept as a value, because the manager hands out different
    // deals once that time has passed.
    const Engine::DateTime end = offers->GetFlashDeals()->expires();
    content.RefreshUI();
    EXPECT_EQ(content.flashDealCells(), old) << "the same period keeps its cells";

    // Time moves only when the test sets it, so the period ends here by a jump to one second past
    // its expiry and not by waiting.
    s.clock->time = end + Engine::TimeSpan::FromSeconds(1);
    ASSERT_TRUE(s.flow.StepUntil([&] { return content.flashDealCells() != old; }, 180))
        << "the header's countdown ran out";
    // Taken in the step in which the cells changed, before any further frame, so the loop below
    // sees the cards while they are still hidden.
    const std::vector<Shop::Views::ShopOfferCell*> cards = content.flashDealCells();
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_FALSE(card->sceneObject()->activeSelf()) << "hidden until its frame";
        EXPECT_FALSE(card->_button->interactable());
    }
    // Exactly the delay the content declares: with fewer frames the cards could still be hidden,
    // and with many more the scale would no longer be near its start.
    s.flow.Step(Shop::Views::ShopContent::CardShowDelayFrames);
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_TRUE(card->sceneObject()->activeSelf());
        // The limit sits above one half because the scale may already have advanced a little in
        // the frames just stepped.
        EXPECT_LT(card->transform()->localScale().x, 0.7f) << "from half size";
        EXPECT_FALSE(card->_button->interactable()) << "no taps while it scales";
    }
    // The scale takes 48 of these frames, so the remaining 12 are margin before the final size and
    // the return of taps are checked.
    s.flow.Step(60); // the 0.8 s scale, at 60 frames a second
    for (const Shop::Views::ShopOfferCell* card : cards) {
        EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_TRUE(card->_button->interactable());
    }
    EXPECT_GT(offers->GetFlashDeals()->expires(), end) << "the next period's deals";
}

TEST(ShopOfferCellsStartup, AFreeDealAVaultDealAndTheirPayoutsSurviveAKillTogetherOrNotAtAll) {
    ShopOffers s;
    Shop::ShopPopup* shop = s.OpenShop();
    ASSERT_NE(shop, nullptr);
    // The keys for one vault deal, on disk before anything is taken.
    // (A restart makes every asset anew: the key kind is asked for each time.)
    const auto keys = [] { return Service::Get<Economy::CurrencyData>()->keyParameters(); };
    // Exactly the price of the single vault deal, so after a purchase any keys left over come from
    // the vault or the gift.
    Service::Get<Economy::Wallet>()->SetCurrencyAmount({keys(), 25});
    // This save is the state the first restart falls back to; the check for 25 keys after it
    // depends on this write.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    // Captures by reference, so after each reopening it uses the shop pointer assigned last. A
    // failed price check leaves only this lambda, so the callers confirm the purchase through the
    // journals.
    const auto buyVault = [&] {
        Shop::Views::VaultDealCell* cell = shop->_shopContent->vaultDealCells().at(0);
        ASSERT_EQ(cell->deal()->fromCurrencyItem.count(), 25);
        cell->OnClick();
    };
    // The free deal of the reopened shop (a restart makes every asset anew).
    Shop::Views::ShopFreeCell* free = nullptr;
    Economy::CurrencyItem gift;
    // Must be called again after each restart, since both the cell and the currency kind inside
    // gift belong to one game. Returns false when the first flash deal is not a free one; an empty
    // list makes at() throw.
    const auto takeFreeCell = [&] {
        free = dynamic_cast<Shop::Views::ShopFreeCell*>(shop->_shopContent->flashDealCells().at(0));
        if (free) gift = free->deal()->data().toCurrencyItem;
        return free != nullptr;
    };
    ASSERT_TRUE(takeFreeCell());
    const int before = s.Amount(gift.type());

    // Taken, then killed before the game saved: neither the deals nor their payouts.
    free->OnClick();
    buyVault();
    // Shows that the purchase really went through. Without it, the unchanged amounts after the
    // restart would also fit a deal that was refused.
    ASSERT_EQ(s.vaults->added.size(), 1u);
    // No save came before this, so the free deal, the payment and both payouts exist only in
    // memory and must vanish together. From here until the reopening, shop and free point into the
    // game that ended.
    s.flow.harness.Restart();
    shop = s.ReopenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(takeFreeCell());
    EXPECT_EQ(s.Amount(gift.type()), before);
    EXPECT_EQ(s.Amount(keys()), 25) << "the vault deal's price is back with its contents gone";
    EXPECT_FALSE(free->deal()->isConsumed());
    EXPECT_FALSE(free->locked());

    // Taken, saved, killed: both, once.
    free->OnClick();
    // Cleared between the two deals, so the first line left is the vault's spend and not the free
    // deal's earning.
    s.journal->lines.clear();
    buyVault();
    ASSERT_FALSE(s.journal->lines.empty());
    ASSERT_EQ(s.journal->lines[0].rfind("spent ShopVaultDeal 25keys_to_1Tier2 ", 0), 0u);
    // The keys after the price and whatever keys the vault held.
    const int keysAfter = s.Amount(keys());
    // The gift as paid (the same as the keys when the free deal gives keys).
    const int giftAfter = s.Amount(gift.type());
    // If the gift is keys, its amount also contains the price paid and the keys found in the
    // vault, so only the total just read can be expected. The kinds compare by address, which
    // works because gift was read again after the restart.
    ASSERT_EQ(giftAfter, gift.type() == keys() ? keysAfter : before + gift.count());
    // The one difference from the first round: with the save written, the consumed deal and what
    // both deals paid must return together.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    s.flow.harness.Restart();
    shop = s.ReopenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(takeFreeCell());
    // The amounts are compared with those read before the restart, so neither a lost payout nor
    // one paid again while loading could pass.
    EXPECT_EQ(s.Amount(gift.type()), giftAfter);
    EXPECT_TRUE(free->deal()->isConsumed());
    EXPECT_TRUE(free->locked());
    EXPECT_EQ(s.Amount(keys()), keysAfter) << "the vault deal paid for once, its contents kept";
    // The consumed state now comes from the save and not from the click in this game, and it must
    // still make the cell refuse.
    free->OnClick();
    EXPECT_EQ(s.Amount(gift.type()), giftAfter) << "taken once for good";
}

} // namespace
} // namespace Vellgate::Tests
