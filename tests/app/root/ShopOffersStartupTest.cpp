// The shop's offers as the running game has them: the manager bound at its
// catalogue row over the payload's offer data, the save and the network
// clock the test moves. A new save starts both video offers with the
// asset's uses until the next local midnight; flash deals change with the
// four-hour periods from 2022-06-09 00:00 UTC, each period's deals saved
// with their consumed flags; the free-deal badge condition reads the same
// manager. Online settings are the built-in defaults here (no backend).

#include "NetworkClockStartupTest.h"
#include "analytics/CurrencyConversionAnalytics.h"
#include "analytics/ICurrencyConversionAnalytics.h"
#include "economy/conditions/ClaimableFreeFlashDealCondition.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ShopOffers.h"
#include "shop/IShopOffersManager.h"
#include "shop/services/ShopOfferData.h"
#include "shop/services/ShopOffersManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Shop::IShopOffersManager;
using Shop::ShopFlashDeals;

// Moves a network clock through chosen moments of June 2022 and checks what the shop's offers do
// at each, through the services of a running game. The video offers run on local days and the
// flash deals on UTC periods, so Utc sets the clock and names periods while Local names the
// expected offer ends. Reads have effects: asking for flash deals, or whether a free one exists,
// draws and saves new deals once the clock has entered another period. The restart test therefore
// chooses the clock time before it starts the game again, and Describe turns a set of deals into
// text that can be compared across reads and restarts.
DateTime Utc(int day, int hour, int minute = 0, int second = 0) {
    return DateTime(2022, 6, day, hour, minute, second, DateTimeKind::Utc);
}
DateTime Local(int day, int hour) { return DateTime(2022, 6, day, hour, 0, 0, DateTimeKind::Local); }

// A period's deals as text, with their consumed flags.
std::string Describe(const ShopFlashDeals& deals) {
    // Deals are listed by kind and in their stored order, and a consumed one gets a star after its
    // currency text. Equal texts therefore mean the same deals, in the same order, with the same
    // flags.
    std::string text;
    for (const auto& deal : deals.freeDeals())
        text += "free " + deal.data().toCurrencyItem.ToString() + (deal.isConsumed() ? "*" : "") + "; ";
    for (const auto& deal : deals.adFlashDeals())
        text += "video " + deal.data().toCurrencyItem.ToString() + (deal.isConsumed() ? "*" : "") + "; ";
    for (const auto& deal : deals.conversionDeals())
        text += "conversion " + deal.data().fromCurrencyItem.ToString() + deal.data().toCurrencyItem.ToString() +
                (deal.isConsumed() ? "*" : "") + "; ";
    return text;
}

class ShopOffersStartupTest : public NetworkClockStartupTest {
protected:
    // 04:00 UTC is exactly the start of a period, so the first deals run from 04:00 to 08:00 on
    // the 9th.
    ShopOffersStartupTest() : NetworkClockStartupTest("shopoffers", Utc(9, 4)) {}
    // The service is looked up on each call, so a call made after a restart gets the manager bound
    // at that time.
    static std::shared_ptr<IShopOffersManager> Offers() { return Service::Get<IShopOffersManager>(); }
    static std::shared_ptr<Persistence::Save::ISaveGame> Save() { return Service::Get<Persistence::Save::ISaveGame>(); }
    static std::shared_ptr<Shop::Services::ShopOfferData> Data() {
        return Service::Get<Shop::Services::ShopOfferData>();
    }
};

TEST_F(ShopOffersStartupTest, ANewSaveStartsBothVideoOffersUntilTheNextLocalMidnight) {
    auto offers = Offers();
    EXPECT_EQ(offers->GetRemainingAdForKeys(), Data()->adForKeysData.defaultUses);
    EXPECT_EQ(offers->GetRemainingAdForCoins(), Data()->adForCoinsData.defaultUses);
    EXPECT_GT(Data()->adForKeysData.defaultUses, 1) << "the shipped asset offers several videos";
    EXPECT_EQ(offers->coinEndTime(), Local(10, 0));
    EXPECT_EQ(offers->keyEndTime(), Local(10, 0));
    EXPECT_EQ(offers->GetAdForKeysReward(), Data()->adForKeysData.defaultReward) << "no online amount set";
    EXPECT_EQ(offers->GetAdForCoinsReward(), Data()->adForCoinsData.defaultReward);
}

TEST_F(ShopOffersStartupTest, AVideoUsesOneOfTheOfferAndReportsTheCountNeverGoingBelowZero) {
    auto offers = Offers();
    auto analytics = std::dynamic_pointer_cast<Analytics::CurrencyConversionAnalytics>(
        Service::Get<Analytics::ICurrencyConversionAnalytics>());
    ASSERT_NE(analytics, nullptr);
    const int uses = offers->GetRemainingAdForKeys();
    offers->ConsumeAdForKeys();
    offers->ConsumeAdForCoins();
    EXPECT_EQ(offers->GetRemainingAdForKeys(), uses - 1);
    EXPECT_EQ(offers->keyEndTime(), Local(10, 0)) << "no cool-down without the online switch";
    ASSERT_GE(analytics->recorded().size(), 2u);
    // The key video was used before the coin video, so its event is the last but one.
    const auto& keys = analytics->recorded()[analytics->recorded().size() - 2];
    const auto& coins = analytics->recorded().back();
    EXPECT_EQ(keys.name, "VideoDeal");
    EXPECT_EQ(keys.parameters, (Analytics::AnalyticsParameters{{"DealName", "AdForKeys"}, {"DealCounter", "1"}}));
    EXPECT_EQ(coins.parameters, (Analytics::AnalyticsParameters{{"DealName", "AdForCoins"}, {"DealCounter", "1"}}));

    // One use is already gone, so these calls are three more than the offer has left: with 3 uses,
    // 2 remain and 5 calls follow. The count has to stop at 0.
    for (int i = 0; i < uses + 2; ++i)
        offers->ConsumeAdForKeys();
    EXPECT_EQ(offers->GetRemainingAdForKeys(), 0);
    // Taken only after the offer has run out, so the next call must leave the number of events
    // unchanged.
    const std::size_t reported = analytics->recorded().size();
    offers->ConsumeAdForKeys();
    EXPECT_EQ(analytics->recorded().size(), reported) << "a video with no use left reports nothing";
}

TEST_F(ShopOffersStartupTest, EachFourHourPeriodKeepsItsDealsAndTheNextDrawsNewOnes) {
    auto offers = Offers();
    std::optional<ShopFlashDeals> deals = offers->GetFlashDeals();
    ASSERT_TRUE(deals);
    EXPECT_EQ(deals->expires(), Utc(9, 8));
    EXPECT_EQ(Save()->shopOffers().flashDealPeriod(), Utc(9, 4));
    ASSERT_EQ(deals->freeDeals().size(), 1u);
    EXPECT_TRUE(offers->HasFreeFlashDeal());
    // Consuming the same deal twice is deliberate: the second call must change nothing. The deal
    // object shows its new flag at once, and the text taken next includes it.
    deals->freeDeals()[0].Consume();
    deals->freeDeals()[0].Consume();
    const std::string first = Describe(*deals);

    // The last second of the period still belongs to it; 08:00:00 below is the first moment of the
    // next one.
    clock->time = Utc(9, 7, 59, 59);
    std::optional<ShopFlashDeals> same = offers->GetFlashDeals();
    ASSERT_TRUE(same);
    EXPECT_EQ(Describe(*same), first) << "the saved deals of the period, consumed flag included";
    EXPECT_TRUE(same->freeDeals()[0].isConsumed());
    EXPECT_FALSE(offers->HasFreeFlashDeal());
    EXPECT_FALSE(Economy::Conditions::ClaimableFreeFlashDealCondition().isFulfilled())
        << "the badge condition reads the bound manager";

    clock->time = Utc(9, 8);
    // This query comes before any GetFlashDeals call in the new period, so it is the query itself
    // that draws the deals and moves the saved period to 08:00.
    EXPECT_TRUE(offers->HasFreeFlashDeal()) << "a new period draws and saves new deals";
    EXPECT_EQ(Save()->shopOffers().flashDealPeriod(), Utc(9, 8));
    EXPECT_TRUE(Economy::Conditions::ClaimableFreeFlashDealCondition().isFulfilled());

    // A deal kept from an ended period reads as consumed and cannot consume
    // the new period's deal of the same gain.
    std::optional<ShopFlashDeals> current = offers->GetFlashDeals();
    // The new free deal may have another gain, which would make the check below too easy. The loop
    // moves on a period at a time, to 12:00, then 16:00 and so on, for at most 19 steps, until old
    // and new deal share the same gain.
    for (int period = 1;
         period < 20 && current->freeDeals()[0].data().toCurrencyItem != same->freeDeals()[0].data().toCurrencyItem;
         ++period) {
        clock->time = Utc(9, 8) + TimeSpan::FromHours(4.0 * period);
        current = offers->GetFlashDeals();
    }
    ASSERT_EQ(current->freeDeals()[0].data().toCurrencyItem, same->freeDeals()[0].data().toCurrencyItem);
    EXPECT_TRUE(same->freeDeals()[0].isConsumed());
    // Old and new deal now differ only in their period, so matching by gain alone would mark the
    // new one consumed here.
    same->freeDeals()[0].Consume();
    EXPECT_FALSE(current->freeDeals()[0].isConsumed());
    EXPECT_TRUE(offers->HasFreeFlashDeal());

    // Every period: one free deal, then a video deal and a conversion, or
    // two conversions.
    std::set<std::size_t> videoCounts;
    // 18 periods of 4 hours cover three days, from 00:00 on the 10th to the period starting at
    // 20:00 on the 12th.
    for (int period = 0; period < 18; ++period) {
        clock->time = Utc(10, 0) + TimeSpan::FromHours(4.0 * period);
        SCOPED_TRACE(clock->time.ToString());
        std::optional<ShopFlashDeals> drawn = offers->GetFlashDeals();
        ASSERT_TRUE(drawn);
        // The clock stands at the start of a period, so the full four hours are left; later in the
        // period the expiry would be nearer than that.
        EXPECT_EQ(drawn->expires(), clock->time + TimeSpan::FromHours(4));
        EXPECT_EQ(drawn->freeDeals().size(), 1u);
        const std::size_t videos = drawn->adFlashDeals().size();
        // The video and conversion counts always add up to two: 1 and 1, or 0 and 2.
        EXPECT_EQ(drawn->conversionDeals().size(), videos == 1 ? 1u : 2u);
        videoCounts.insert(videos);
    }
    EXPECT_EQ(videoCounts, (std::set<std::size_t>{0, 1})) << "both splits come up";
}

TEST_F(ShopOffersStartupTest, AConsumedFreeDealStaysConsumedAfterASaveAndARestart) {
    std::optional<ShopFlashDeals> deals = Offers()->GetFlashDeals();
    ASSERT_TRUE(deals && !deals->freeDeals().empty());
    deals->freeDeals()[0].Consume();
    Offers()->ConsumeAdForCoins();
    const std::string consumed = Describe(*deals);
    // A copy by value, taken before the restart, so it still holds the old record when the
    // restored one is compared field by field.
    const Persistence::Save::ShopOffersSaveData stored = Save()->shopOffers().record();
    ASSERT_TRUE(Save()->Save());

    // 07:30 is still inside the 04:00 period. From 08:00 on, the restarted game would draw new
    // deals and the comparison would fail.
    clock->time = Utc(9, 7, 30);
    Start(true);
    const Persistence::Save::ShopOffersSaveData restored = Save()->shopOffers().record();
    EXPECT_EQ(restored.videoForCoinsCount, stored.videoForCoinsCount);
    EXPECT_EQ(restored.videoForKeysCount, stored.videoForKeysCount);
    EXPECT_EQ(restored.coinOfferEndTime, stored.coinOfferEndTime);
    EXPECT_EQ(restored.keyOfferEndTime, stored.keyOfferEndTime);
    EXPECT_EQ(restored.flashDealPeriod, stored.flashDealPeriod);
    EXPECT_EQ(restored.freeFlashDeals, stored.freeFlashDeals);
    EXPECT_EQ(restored.adFlashDeals, stored.adFlashDeals);
    EXPECT_EQ(restored.conversionFlashDeals, stored.conversionFlashDeals);
    EXPECT_FALSE(Offers()->HasFreeFlashDeal());
    std::optional<ShopFlashDeals> again = Offers()->GetFlashDeals();
    ASSERT_TRUE(again);
    EXPECT_EQ(Describe(*again), consumed);

    // A restart in the next period draws new deals, once.
    ASSERT_TRUE(Save()->Save());
    clock->time = Utc(9, 8);
    Start(true);
    // The first query after the restart draws the deals. The two reads below must then agree,
    // which shows that they come from the save and are not drawn anew.
    EXPECT_TRUE(Offers()->HasFreeFlashDeal());
    EXPECT_EQ(Save()->shopOffers().flashDealPeriod(), Utc(9, 8));
    std::optional<ShopFlashDeals> fresh = Offers()->GetFlashDeals();
    std::optional<ShopFlashDeals> later = Offers()->GetFlashDeals();
    ASSERT_TRUE(fresh && later);
    EXPECT_EQ(Describe(*fresh), Describe(*later));
}

TEST_F(ShopOffersStartupTest, VideoOffersRefreshOnNetworkLocalTimeNotTheDeviceClock) {
    auto offers = Offers();
    // Using one video makes a refresh visible: the remaining count would jump back to the asset's
    // default.
    offers->ConsumeAdForKeys();
    const int left = offers->GetRemainingAdForKeys();
    const std::optional<DateTime> period = Save()->shopOffers().flashDealPeriod();
    int refreshes = 0;
    // The subscription object is kept in a local so that the counter stays connected until the
    // test ends.
    Engine::Subscription counted = offers->refreshed().Subscribe([&refreshes] { ++refreshes; });

    device->setUtcNow(device->utcNow() + TimeSpan::FromDays(1));
    // Long enough for the once-a-second refresh check to run, so an unchanged count means the
    // check ran and found nothing due.
    game.Step(150);
    EXPECT_EQ(offers->GetRemainingAdForKeys(), left) << "the device clock a day ahead refreshes nothing";
    EXPECT_EQ(Save()->shopOffers().flashDealPeriod(), period);
    EXPECT_EQ(refreshes, 0);

    // 20:00 UTC is past the local midnight of a zone 5 hours ahead: the
    // refresh checks (once a second of game time) refresh both offers.
    clock->time = Utc(9, 20);
    // At five hours ahead, 20:00 UTC on the 9th is 01:00 on the 10th. The offers ended at 00:00 on
    // the 10th, so both are due, and their next end is midnight on the 11th.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(5)));
    game.Step(150);
    EXPECT_EQ(offers->GetRemainingAdForKeys(), Data()->adForKeysData.defaultUses);
    EXPECT_EQ(offers->keyEndTime(), Local(11, 0));
    EXPECT_EQ(offers->coinEndTime(), Local(11, 0));
    // One notification for the key offer and one for the coin offer. Further checks in the same
    // 150 steps add none, because the new ends lie ahead.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ShopOffersStartupTest, ASavedDealWhoseOfferLeftTheAssetIsLeftOutButStillCountsAsFree) {
    ASSERT_TRUE(Offers()->GetFlashDeals());
    // The shipped pool of free deals gone, as from an updated asset.
    std::vector<Shop::FreeDeal> shipped;
    // The swap empties the live asset's pool in place. It is swapped back before the first
    // assertion, so a failing check cannot leave the pool empty.
    std::swap(shipped, Data()->freeDeals);
    std::optional<ShopFlashDeals> restored = Offers()->GetFlashDeals();
    const bool free = Offers()->HasFreeFlashDeal();
    std::swap(shipped, Data()->freeDeals);
    ASSERT_TRUE(restored);
    // Saved deals are matched against the asset's current pool when they are read, and one without
    // a match is dropped from the result. The free-deal query goes by the saved record instead, so
    // it still answers true.
    EXPECT_TRUE(restored->freeDeals().empty());
    EXPECT_TRUE(free) << "the saved free record still counts";
    // The saved period alone decides whether to draw, so an empty list of free deals does not
    // cause a new draw within the same period.
    EXPECT_EQ(Save()->shopOffers().flashDealPeriod(), Utc(9, 4)) << "the period's deals are not drawn again";
}

} // namespace
} // namespace Vellgate::Tests
