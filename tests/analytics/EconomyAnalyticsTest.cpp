// The economy analytics as each provider receives them: soft currency
// earned and spent (source suffixes, coins and keys alone as game
// analytics resources), the purchase events and their standard revenue,
// the balance snapshot, video deals, the ad funnel across the SDKs and the
// promo codes.

#include "AnalyticsFixture.h"
#include "analytics/AdsTracker.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/CurrencyConversionAnalytics.h"
#include "analytics/GameMetrics.h"
#include "analytics/IAnalyticsRun.h"
#include "analytics/InAppAnalytics.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "analytics/PromoCodeAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "economy/records/CurrencyItem.h"

#include <gtest/gtest.h>

#include <array>

namespace Vellgate::Analytics::Testing {
namespace {

using TestSupport::LoggedEvent;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class SuffixRun final : public IAnalyticsRun {
public:
    explicit SuffixRun(std::string suffix) : _suffix(std::move(suffix)) {}
    std::string analyticsAppendString() const override { return _suffix; }
    const Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const override { return nullptr; }

private:
    std::string _suffix;
};

class EconomyAnalyticsTest : public ::testing::Test {
protected:
    // Every SDK started: the event SDK, attribution with the switch off, game analytics.
    void StartAll() {
        sdks.StartEventSdk();
        AttributionAnalytics::Init("user", settings, gate);
        GameMetrics::Start("user");
        sdks.journal.Clear();
    }
    // Kinds known by their address only: coins, keys and chips.
    Economy::CurrencyParameters* Kind(std::size_t i) {
        return reinterpret_cast<Economy::CurrencyParameters*>(&_kinds[i]);
    }
    SoftCurrencyAnalytics MakeCurrency() {
        const std::array<const char*, 3> names{"Coins", "Keys", "Chips"};
        return SoftCurrencyAnalytics(
            [this, names](const Economy::CurrencyItem& item) {
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (item.type() == Kind(i)) return std::string(names[i]);
                return std::string();
            },
            [this](const Economy::CurrencyItem& item) { return item.type() == Kind(0) || item.type() == Kind(1); });
    }

    TestSupport::AnalyticsJournal sdks;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    Gate gate;

private:
    std::array<char, 3> _kinds{};
};

TEST_F(EconomyAnalyticsTest, EarnedSourcesTakeTheCurrentRunsSuffixOrForGameOverSourcesTheFinishedRuns) {
    StartAll();
    SoftCurrencyAnalytics analytics = MakeCurrency();
    SuffixRun challenge("_gold_rush_1");
    const IAnalyticsRun* current = nullptr;
    analytics.SetRuns([&current] { return current; }, [&challenge] { return &challenge; });
    const Economy::CurrencyItem coins(Kind(0), 340);
    const struct {
        const char* source;
        bool inRun;
        const char* reported;
    } rows[] = {
        {"GameOverSequence", false, "GameOverSequence_gold_rush_1"},
        {"RunEndByPause", false, "RunEndByPause_gold_rush_1"},
        {"DailyGift", false, "DailyGift"},
        {"Pickup", true, "Pickup_gold_rush_1"},
        {"GameOverSequence", true, "GameOverSequence_gold_rush_1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        sdks.journal.Clear();
        current = row.inRun ? &challenge : nullptr;
        analytics.SoftCurrencyEarned(row.source, std::span(&coins, 1));
        EXPECT_EQ(sdks.EventSdkEvents(),
                  (std::vector<LoggedEvent>{
                      {"SoftCurrencyEarned", {{"Source", row.reported}, {"Currency", "Coins"}, {"Amount", "340"}}}}));
    }
}

TEST_F(EconomyAnalyticsTest, OnlyCoinsAndKeysBecomeResourceEventsWithTheSourceCutTo32) {
    StartAll();
    SoftCurrencyAnalytics analytics = MakeCurrency();
    const std::vector<Economy::CurrencyItem> items{{Kind(0), 5}, {Kind(2), 2}, {Kind(1), 1}};
    const std::string longSource(40, 's');
    analytics.SoftCurrencyEarned(longSource, items);
    analytics.SoftCurrencySpend("Shop", "Outfit_A", std::span(&items[1], 1));
    analytics.SoftCurrencyEarned("Empty", {});

    const std::string cut(32, 's');
    EXPECT_EQ(sdks.Calls("GameAnalytics"),
              (std::vector<std::string>{"addResourceEvent(Source, Coins, 5, Earned, " + cut + ")",
                                        "addResourceEvent(Source, Keys, 1, Earned, " + cut + ")"}))
        << "chips are no resource, and the empty list reports none";
    EXPECT_EQ(
        sdks.EventSdkEvents(),
        (std::vector<LoggedEvent>{
            {"SoftCurrencyEarned", {{"Source", longSource}, {"Currency", "Coins;Chips;Keys"}, {"Amount", "5;2;1"}}},
            {"SoftCurrencySpent", {{"Source", "Shop"}, {"Item", "Outfit_A"}, {"Currency", "Chips"}, {"Cost", "2"}}},
            {"SoftCurrencyEarned", {{"Source", "Empty"}, {"Currency", "NoCurrency"}, {"Amount", "0"}}}}));
    const std::vector<std::string> attribution = sdks.Calls("Attribution");
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(attribution[1], "trackEvent(std_spent_credits, {std_content=Outfit_A})");
}

TEST_F(EconomyAnalyticsTest, EachItemIsOneAppAnalyticsEventWithItsOwnValues) {
    SoftCurrencyAnalytics analytics = MakeCurrency();
    const std::vector<Economy::CurrencyItem> items{{Kind(0), 5}, {Kind(2), 2}};
    analytics.SoftCurrencyEarned("Run", items);
    analytics.SoftCurrencySpend("Shop", "Outfit_A", std::span(&items[1], 1));
    sdks.manualExecutor.RunPending();
    EXPECT_EQ(sdks.Calls("AppAnalytics"),
              (std::vector<std::string>{"logEvent(currency_earned, {currency_name=Coins, value=5})",
                                        "logEvent(currency_earned, {currency_name=Chips, value=2})",
                                        "logEvent(currency_spent, {item_name=Outfit_A, "
                                        "currency_name=Chips, value=2})"}));
}

TEST_F(EconomyAnalyticsTest, PurchasesSendTheirEventsAndTheStandardRevenueWithTwoDecimals) {
    StartAll();
    InAppAnalytics analytics;
    analytics.PurchaseResult("pack", InAppResult::Failed, "shop", {});
    analytics.PurchaseResult("pack", InAppResult::Completed, "shop", {"a", "b"});
    analytics.PurchaseError("pack", "Refused", "shop");
    analytics.PurchaseRestored("pack");
    EXPECT_EQ(sdks.EventSdkEvents(),
              (std::vector<LoggedEvent>{
                  {"IAPResult",
                   {{"Item", "pack"}, {"Source", "shop"}, {"Result", "Failed"}, {"MostPopularBanner", "NotActive"}}},
                  {"IAPResult",
                   {{"Item", "pack"}, {"Source", "shop"}, {"Result", "Completed"}, {"MostPopularBanner", "a;b"}}},
                  {"IAPError", {{"Item", "pack"}, {"Source", "shop"}, {"ErrorMessage", "Refused"}}},
                  {"IAPRestored", {{"Item", "pack"}}}}));

    const struct {
        double price;
        const char* revenue;
    } rows[] = {{4.99, "4.99"}, {5.0, "5.00"}, {0.29, "0.29"}, {1.15, "1.15"}};
    for (const auto& row : rows) {
        sdks.journal.Clear();
        analytics.TrackStandardPurchase("pack", row.price, "EUR", true);
        EXPECT_EQ(sdks.Calls("Attribution"),
                  (std::vector<std::string>{std::string("trackEvent(std_purchase, {std_content_id=pack, std_revenue=") +
                                            row.revenue + ", std_currency=EUR, std_quantity=1, std_validated=true})"}));
        EXPECT_TRUE(sdks.Calls("EventSdk").empty()) << "attribution only";
    }
}

TEST_F(EconomyAnalyticsTest, TheReceiptReachesOnlyTheBusinessEventAndIsJournaledAsItsLength) {
    StartAll();
    InAppAnalytics analytics;
    analytics.GameMetricsTrackPurchase("EUR", 29, "Pack", "pack", "shop", "receipt-text", std::string("sig"));
    EXPECT_EQ(sdks.Calls("GameAnalytics"),
              (std::vector<std::string>{"addBusinessEvent(EUR, 29, Pack, pack, shop, 12, 3)"}));
    EXPECT_TRUE(sdks.Calls("EventSdk").empty());
}

TEST_F(EconomyAnalyticsTest, TheSnapshotReportsEveryBalanceInItsOrder) {
    sdks.StartEventSdk();
    PlayerCurrencyBalances balances;
    balances.coins = 1200;
    balances.chips = 7;
    balances.tokens = {1, 0, 3};
    balances.botBlueprints = {2};
    balances.craftingTokens = 4;
    balances.storyProgress = 5000000000ull;
    balances.energy = 3;
    balances.maxEnergy = 5;
    PlayerCurrencySnapshotAnalytics analytics([&balances] { return balances; });
    analytics.LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::AppStarted);
    EXPECT_EQ(sdks.EventSdkEvents(), (std::vector<LoggedEvent>{{"PlayerCurrencyState",
                                                                {{"Trigger", "AppStarted"},
                                                                 {"Coins", "1200"},
                                                                 {"Chips", "7"},
                                                                 {"Tokens", "1;0;3"},
                                                                 {"BotBlueprints", "2"},
                                                                 {"RoomBlueprints", ""},
                                                                 {"PowerupBlueprints", ""},
                                                                 {"CraftingTokens", "4"},
                                                                 {"StoryProgress", "5000000000"},
                                                                 {"EnergyLeft", "3;5"}}}}));
}

TEST_F(EconomyAnalyticsTest, VideoDealsAreSent) {
    sdks.StartEventSdk();
    CurrencyConversionAnalytics analytics;
    analytics.AdForKeysSuccess(1);
    analytics.AdForCoinsSuccess(3);
    EXPECT_EQ(sdks.EventSdkEvents(),
              (std::vector<LoggedEvent>{{"VideoDeal", {{"DealName", "AdForKeys"}, {"DealCounter", "1"}}},
                                        {"VideoDeal", {{"DealName", "AdForCoins"}, {"DealCounter", "3"}}}}));
}

TEST_F(EconomyAnalyticsTest, TheAdResultGoesToEachSdkInTheFunnelsOrder) {
    StartAll();
    AdsTracker ads;
    SuffixRun trial("_time_trial_1");
    ads.SetRun([&trial]() -> const IAnalyticsRun* { return &trial; });
    const struct {
        VideoPlayStatus play;
        VideoClickStatus click;
        std::vector<std::string> eventSdk;
        std::vector<std::string> attribution;
    } rows[] = {
        {VideoPlayStatus::Succeeded,
         VideoClickStatus::Clicked,
         {"logEvent(Vault_time_trial_1ResultOfAdShown, {Outcome=SucceededClicked}, false)",
          "logEvent(AdShown, {Outcome=SucceededClicked, Source=Vault_time_trial_1}, false)"},
         {"trackEvent(std_ad_view, {std_adrev_ad_type=video})", "trackEvent(std_ad_click, {std_adrev_ad_type=video})",
          "trackEvent(AdShown, {Outcome=SucceededClicked, Source=Vault_time_trial_1})"}},
        {VideoPlayStatus::Failed,
         VideoClickStatus::NotClicked,
         {"logEvent(Vault_time_trial_1ResultOfAdShown, {Outcome=FailedNotClicked}, false)",
          "logEvent(AdShown, {Outcome=FailedNotClicked, Source=Vault_time_trial_1}, false)"},
         {"trackEvent(AdShown, {Outcome=FailedNotClicked, Source=Vault_time_trial_1})"}},
    };
    for (const auto& row : rows) {
        sdks.journal.Clear();
        ads.LogShowResult("Vault", row.play, row.click);
        EXPECT_EQ(sdks.Calls("EventSdk"), row.eventSdk);
        EXPECT_EQ(sdks.Calls("Attribution"), row.attribution);
    }
}

TEST_F(EconomyAnalyticsTest, APaidImpressionNamesTheNetworkAndItsValueInWholeUnits) {
    StartAll();
    AdsTracker ads;
    ads.LogPaidAdImpression(AdValueReport{1234567, "USD", 3}, "Adapter", "Vault");
    sdks.manualExecutor.RunPending();
    ads.LogAttributionAdRevenue(AdValueReport{1234567, "USD", 3}, "Adapter", "Vault");
    ads.LogAdRevenue("Vault", "Estimated", 2500000, "USD", "Adapter");
    EXPECT_EQ(sdks.Calls("AppAnalytics"),
              (std::vector<std::string>{"logEvent(paid_ad_impression, {ad_platform=AdNetwork, ad_source=Adapter, "
                                        "ad_format=Rewarded, ad_unit_name=Vault, value=1.234567, "
                                        "valuemicros=1234567, currency=USD, precision=Precise})"}));
    const std::vector<std::string> attribution = sdks.Calls("Attribution");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[1],
              "trackEvent(AdRevenue, {Source=Vault, Revenue=2.5, Currency=USD, PrecisionType=Estimated, "
              "SubNetwork=Adapter})");
}

TEST_F(EconomyAnalyticsTest, APromoCodeClaimSendsTheThreeEventsAlwaysInOrder) {
    sdks.StartEventSdk();
    PromoCodeAnalytics analytics([](std::string_view id) -> std::optional<PromoCodeAnalytics::RewardKind> {
        if (id == "coins") return PromoCodeAnalytics::RewardKind{"Coins", false};
        if (id == "red") return PromoCodeAnalytics::RewardKind{"TokenRed", true};
        return std::nullopt;
    });
    Engine::OrderedMap<std::string, int> payload;
    payload["coins"] = 500;
    payload["red"] = 3;
    analytics.LogPromoCodeClaimed(payload);
    analytics.LogPromoCodeClaimed({});
    analytics.LogServerError("Expired ");
    analytics.LogClientError("CodeAlreadyUsed");
    analytics.LogPromoCodeConfirmation(false);
    EXPECT_EQ(sdks.EventSdkEvents(),
              (std::vector<LoggedEvent>{{"PromoCodeUsedTokens", {{"red", "3xTokenRed"}}},
                                        {"PromoCodeUsedXP", {}},
                                        {"PromoCodeUsedMisc", {{"coins", "500xCoins"}}},
                                        {"PromoCodeUsedTokens", {}},
                                        {"PromoCodeUsedXP", {}},
                                        {"PromoCodeUsedMisc", {}},
                                        {"PromoCodeError", {{"ServerError", "Expired "}}},
                                        {"PromoCodeError", {{"ClientError", "CodeAlreadyUsed"}}},
                                        {"PromoCodeConfirmation", {{"Result", "NotConfirmed"}}}}));
}

} // namespace
} // namespace Vellgate::Analytics::Testing
