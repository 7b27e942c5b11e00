// The season pass service over a real save game, wallet and loot kinds, a
// settable network clock and the test's season records: which season runs,
// booking XP, claims that pay once, the premium track, the progress
// purchase, the bank and the rewards left in ended seasons.

#include "liveops/services/progression/SeasonPassService.h"

#include "../../../economy/EconomyFixture.h"
#include "FixedOnlineSettings.h"
#include "TestUnlocks.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/SeasonPassAnalytics.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/LootPackParameter.h"
#include "economy/LootParameterLookup.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/Wallet.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "liveops/events/Schedule.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassParametersCheck.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "online/IDateTimeProvider.h"

#include <fstream>

namespace {

using namespace EconomyTest;
using namespace Vellgate::LiveOps::Progression;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Level::City;
using Vellgate::LiveOps::Events::Schedule;
using Vellgate::Online::SeasonSettings;
using Status = SeasonPassReward::RewardStatus;

// Runs SeasonPassService against a real wallet and save record, with a clock, season list and
// unlocks that the tests set. Service() builds the service on first use, so a test can prepare the
// save and settings beforehand, and resetting it and calling again acts as a restart on the same
// save. Results are read from three places: the save record, the journal of wallet analytics and
// errors, and the recorded season analytics. Moving the clock to SeasonEnd turns the running
// season into an ended one. The last suite checks season assets written as JSON.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

// TokyoId below spells out this start, so the two have to change together. The end is exclusive:
// at SeasonEnd itself the season is over.
const DateTime SeasonStart = Utc(2023, 6, 1, 12);
const DateTime SeasonEnd = Utc(2023, 6, 29, 12);
constexpr const char* TokyoId = "Season_Tokyo_202306011200";

// The service shares this clock, so writing time takes effect on its next query. The default, 10
// June, lies inside the Tokyo season.
class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    DateTime time = Utc(2023, 6, 10);
};

// The unlock condition, switched by hand. It starts out false, so at first the feature is open
// only through the key in TestUnlocks.
class Flag final : public Eco::Conditions::ICondition {
public:
    bool isFulfilled() const override { return fulfilled; }
    std::string ToString() const override { return "flag"; }
    bool fulfilled = false;
};

// Passing nullopt gives a record with no schedules at all, which never counts as running.
SeasonSettings SeasonRecord(City city, std::optional<std::vector<Schedule>> schedules) {
    SeasonSettings record;
    record.city = city;
    record.schedules = std::move(schedules);
    return record;
}

class SeasonPassServiceTest : public EconomyFixture {
protected:
    // The base goes first because the save, journal and currencies used below come from it.
    void SetUp() override {
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        // The service doesn't exist yet. The callback reads the member when it is called, so it
        // finds whichever service is current, also after a test has rebuilt it.
        Eco::SeasonPassXpMultiplierLootParameters::InitializeType([this] { return service; });
        // Names matter here: the save stores loot by name, and the lookup has to find the kind
        // again under it.
        Name(*coinLoot, "CoinLoot")._currencyType = coins.get();
        Name(*keyLoot, "KeyLoot")._currencyType = keys.get();
        Name(*multiplier, "XpMultiplier");
        Name(*pack, "Pack")._containedLoot = {Eco::Loot(coinLoot.get(), 5), Eco::Loot(keyLoot.get(), 1)};
        Name(*boostPack, "BoostPack")._containedLoot = {Eco::Loot(coinLoot.get(), 7), Eco::Loot(multiplier.get(), 20)};
        // A stored kind that is not in this list, such as "Gone" in a later test, can't be
        // resolved.
        lookup->_lootParameters = {coinLoot.get(), keyLoot.get(), multiplier.get(), pack.get(), boostPack.get()};

        unlock._unlockKey = "SeasonPassUnlock";
        unlocks->keys.insert("SeasonPassUnlock");
        condition._condition = flag;
        parameters->_unlock = &unlock;
        parameters->_unlockCondition = &condition;
        parameters->_currencyPriceForPremium = Eco::CurrencyItem(keys.get(), 100);
        parameters->_priceToProgressToNextReward = Eco::CurrencyItem(keys.get(), 100);
        // Ten units of distance make one XP.
        parameters->_xpDistanceFraction = 10.0f;
        // Tokyo and Rio have season data and London has none, which the season selection test
        // relies on. Only Tokyo is scheduled by default.
        parameters->_seasons = {Season(City::Tokyo), Season(City::Rio)};
        settings->settings.seasonPassSeasons = std::vector{SeasonRecord(City::Tokyo, Period(SeasonStart, SeasonEnd))};
        // The starting keys are earned before the journal is cleared, so that a test's journal
        // holds only its own bookings.
        Earn(keys, 1000);
        journal.clear();
    }
    // The loot types keep callbacks that capture this fixture. They are reset here so that a later
    // test can't reach a destroyed one, and the service goes before the things it was built from.
    void TearDown() override {
        service.reset();
        Eco::CurrencyLootParameters::ResetTypeForTests();
        Eco::SeasonPassXpMultiplierLootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }

    // Returns the object itself, so SetUp can name a kind and set a field in one statement.
    template <class T>
    static T& Name(T& kind, const std::string& name) {
        kind.setName(name);
        return kind;
    }
    // One schedule; without an end the season stays open.
    static std::optional<std::vector<Schedule>> Period(DateTime start, std::optional<DateTime> end) {
        return std::vector{Schedule(start, end)};
    }
    SeasonTrackEntry Entry(int xp, Eco::LootParameters* kind, int amount, TrackType track, int tier) {
        SeasonTrackEntry entry(xp, Eco::Loot(kind, amount), track);
        entry.UpdateTier(tier);
        return entry;
    }
    // Free: 0 coins 1, 10 coins 10, 25 a pack, 40 a boost pack; premium: 0
    // keys 2, 10 keys 1, 30 keys 3, 40 coins 40; bank 50 coins per 20 XP
    // from 60, 200 at most.
    SeasonParameters Season(City city) {
        // Since index 0 is the entry at 0 XP, _Free_1 to _Free_3 stand for 10, 25 and 40 XP, and
        // _Premium_1 to _Premium_3 for 10, 30 and 40. The season's own tiers are 10, 25, 30 and
        // 40, so _Free_3 is reached with season tier 4. The bank has 200 / 50 = 4 steps.
        SeasonParameters season;
        season._city = city;
        season._freeTrack._rewards = {
            Entry(0, coinLoot.get(), 1, TrackType::Free, 0), Entry(10, coinLoot.get(), 10, TrackType::Free, 1),
            Entry(25, pack.get(), 1, TrackType::Free, 2), Entry(40, boostPack.get(), 1, TrackType::Free, 3)};
        season._premiumTrack._rewards = {
            Entry(0, keyLoot.get(), 2, TrackType::Premium, 0), Entry(10, keyLoot.get(), 1, TrackType::Premium, 1),
            Entry(30, keyLoot.get(), 3, TrackType::Premium, 2), Entry(40, coinLoot.get(), 40, TrackType::Premium, 3)};
        season._bankReward = Entry(60, coinLoot.get(), 50, TrackType::Premium, 0);
        season._seasonBankCap = 200;
        return season;
    }
    // Empties the balance so that a test can then earn an exact number of keys.
    void SpendAllKeys() { wallet->TrySpend("Test", "All", {Eco::CurrencyItem(keys.get(), Balance(keys))}); }
    void Earn(const std::shared_ptr<Eco::CurrencyParameters>& kind, int count) {
        wallet->Earn("Test", {Eco::CurrencyItem(kind.get(), count)});
    }
    // The dependencies are shared, not copied: later changes to the clock, settings or unlocks
    // reach a service that is already built. Work done at construction sees only what was set
    // before the first call.
    SeasonPassService& Service() {
        if (!service) {
            SeasonPassService::Dependencies d;
            d.saveGame = save;
            d.onlineSettings = settings;
            d.dateTimeProvider = clock;
            d.wallet = wallet;
            d.lootParameterLookup = lookup;
            d.unlockService = unlocks;
            d.featureUnlockAnalytics = unlockAnalytics;
            d.seasonPassAnalytics = analytics;
            // Read at each call, so the city can change while the service lives.
            d.loadedCity = [this] { return loadedCity; };
            service = std::make_shared<SeasonPassService>(parameters, std::move(d));
        }
        return *service;
    }
    // Belongs to the save, so it survives service.reset().
    SeasonPassSaveData& Record() { return save->seasonPass(); }
    // Keeps the record's order, in which entries stand as they became claimable. Tests compare
    // whole lists, so that order is part of what they expect.
    std::vector<std::string> ClaimableIds() {
        std::vector<std::string> ids;
        for (const auto& [id, entry] : Record().GetClaimableRewards())
            ids.push_back(id);
        return ids;
    }
    // Turns events into text, one line each, with the parameters in their container's order.
    // Passing the earlier event count as from leaves out what was recorded before a step.
    std::vector<std::string> Events(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& recorded = analytics->recorded();
        for (std::size_t i = from; i < recorded.size(); ++i) {
            const auto& event = recorded[i];
            std::string text = event.name;
            for (const auto& [key, value] : event.parameters)
                text += " " + key + "=" + value;
            out.push_back(text);
        }
        return out;
    }
    // The reward of the running season's track with that id, as the views get it.
    SeasonPassReward Reward(const std::string& id) {
        // Asking for the season info has a side effect: the first request makes the entries at 0
        // XP claimable. A test that compares the claimable list has to allow for it.
        const auto info = Service().GetCurrentSeasonInfo();
        EXPECT_TRUE(info.has_value());
        auto [free, premium] = info->seasonTracks();
        for (auto* track : {&free, &premium})
            for (auto& reward : *track)
                if (reward.rewardId() == id) return reward;
        ADD_FAILURE() << "no reward " << id;
        // Lets the test go on after the recorded failure. It needs a free track with at least one
        // entry, which Season provides.
        return free.front();
    }
    std::string Id(const char* suffix) const { return std::string(TokyoId) + suffix; }

    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::CurrencyLootParameters> coinLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::shared_ptr<Eco::CurrencyLootParameters> keyLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::shared_ptr<Eco::SeasonPassXpMultiplierLootParameters> multiplier =
        std::make_shared<Eco::SeasonPassXpMultiplierLootParameters>();
    std::shared_ptr<Eco::LootPackParameter> pack = std::make_shared<Eco::LootPackParameter>();
    std::shared_ptr<Eco::LootPackParameter> boostPack = std::make_shared<Eco::LootPackParameter>();
    std::shared_ptr<Eco::LootParameterLookup> lookup = std::make_shared<Eco::LootParameterLookup>();
    std::shared_ptr<Vellgate::Tests::TestUnlocks> unlocks = std::make_shared<Vellgate::Tests::TestUnlocks>();
    Eco::UnlockAsset unlock;
    std::shared_ptr<Flag> flag = std::make_shared<Flag>();
    Eco::Conditions::ConditionDataAsset condition;
    std::shared_ptr<SeasonPassParameters> parameters = std::make_shared<SeasonPassParameters>();
    std::shared_ptr<TestSupport::FixedOnlineSettings> settings = std::make_shared<TestSupport::FixedOnlineSettings>();
    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    std::shared_ptr<Vellgate::Analytics::SeasonPassAnalytics> analytics =
        std::make_shared<Vellgate::Analytics::SeasonPassAnalytics>();
    std::shared_ptr<Vellgate::Analytics::FeatureUnlockAnalytics> unlockAnalytics =
        std::make_shared<Vellgate::Analytics::FeatureUnlockAnalytics>();
    City loadedCity = City::Tokyo;
    std::shared_ptr<SeasonPassService> service;
};

// The list is searched from the front. The first running record whose city has data decides, and
// if that city isn't the loaded one there is no season; the search does not go on to a later
// record.
TEST_F(SeasonPassServiceTest, TheFirstRunningRecordDecidesTheSeason) {
    const DateTime now = clock->time;
    const auto running = Period(Utc(2023, 6, 1, 12), Utc(2023, 6, 29, 12));
    const auto earlier = Period(Utc(2023, 5, 1), Utc(2023, 7, 1));
    const auto future = Period(Utc(2023, 7, 1), std::nullopt);
    // Ends at the very moment the clock shows, so it no longer runs.
    const auto endsNow = Period(Utc(2023, 6, 1), now);
    struct Row {
        const char* name;
        std::optional<std::vector<SeasonSettings>> records;
        std::optional<std::string> season;
    };
    const Row rows[] = {
        {"no list", std::nullopt, std::nullopt},
        {"empty list", std::vector<SeasonSettings>{}, std::nullopt},
        {"loaded city running", std::vector{SeasonRecord(City::Tokyo, running)}, TokyoId},
        {"no schedules", std::vector{SeasonRecord(City::Tokyo, std::nullopt)}, std::nullopt},
        {"ends exactly now", std::vector{SeasonRecord(City::Tokyo, endsNow)}, std::nullopt},
        {"only a future period", std::vector{SeasonRecord(City::Tokyo, future)}, std::nullopt},
        {"future then running", std::vector{SeasonRecord(City::Tokyo, future), SeasonRecord(City::Tokyo, running)},
         TokyoId},
        {"another city wins first", std::vector{SeasonRecord(City::Rio, earlier), SeasonRecord(City::Tokyo, running)},
         std::nullopt},
        {"a city without data is skipped",
         std::vector{SeasonRecord(City::London, earlier), SeasonRecord(City::Tokyo, running)}, TokyoId},
        {"first of two running wins",
         std::vector{SeasonRecord(City::Tokyo, earlier), SeasonRecord(City::Tokyo, running)},
         "Season_Tokyo_202305010000"},
    };
    for (const Row& row : rows) {
        settings->settings.seasonPassSeasons = row.records;
        // The same service answers for all rows, so the season list must be read anew and not kept
        // from the first query.
        EXPECT_EQ(Service().GetCurrentSeasonId(), row.season) << row.name;
        EXPECT_EQ(Service().hasCurrentSeason(), row.season.has_value()) << row.name;
    }
}

// The info object asks the clock whenever remainingTime is called. It can be held across the end
// of the season and then reports zero, while the service already has no season.
TEST_F(SeasonPassServiceTest, RemainingTimeFollowsTheNetworkClockToTheExclusiveEnd) {
    auto info = Service().GetCurrentSeasonInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->remainingTime(), SeasonEnd - clock->time);
    clock->time = SeasonEnd - TimeSpan::FromSeconds(1);
    EXPECT_EQ(info->remainingTime(), TimeSpan::FromSeconds(1));
    EXPECT_EQ(Service().GetCurrentSeasonId(), TokyoId);
    clock->time = SeasonEnd;
    EXPECT_EQ(info->remainingTime(), TimeSpan::Zero);
    EXPECT_EQ(Service().GetCurrentSeasonId(), std::nullopt);

    // The clock still stands at SeasonEnd, and the same start without an end runs again. An open
    // season reports 999 days as its remaining time.
    settings->settings.seasonPassSeasons = std::vector{SeasonRecord(City::Tokyo, Period(SeasonStart, std::nullopt))};
    info = Service().GetCurrentSeasonInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->remainingTime(), TimeSpan::FromDays(999));
    const auto [next, period] = Service().GetNextSeasonParameters();
    // The only record is already running, so there is no next season to return.
    EXPECT_EQ(next, nullptr);
}

TEST_F(SeasonPassServiceTest, BookingMakesTheReachedRewardsClaimableAndReportsTiersThenXp) {
    int booked = 0;
    auto subscription = Service().onXpAccumulated().Subscribe([&] { ++booked; });
    unlocks->keys.clear();
    Service().AccumulateXp(50, 1.0f, "Run");
    EXPECT_EQ(Record().GetXpForSeason(TokyoId), 0u); // locked: the XP is lost
    EXPECT_EQ(booked, 0);

    unlocks->keys.insert("SeasonPassUnlock");
    // Booking 0 XP still raises the event; the locked call before it did not.
    Service().AccumulateXp(0, 1.0f, "Run");
    EXPECT_EQ(booked, 1);
    EXPECT_TRUE(ClaimableIds().empty());
    Service().AccumulateXp(9, 1.0f, "Run");
    EXPECT_TRUE(ClaimableIds().empty()); // one point short of 10
    // Counted after the 9 XP, so their event stays out of the comparison below.
    const std::size_t before = analytics->recorded().size();
    // The multiplier is only reported, not applied: the total is 9 + 36 = 45, where applying 1.5
    // would give 63.
    Service().AccumulateXp(36, 1.5f, "RunNormal");
    EXPECT_EQ(Record().GetXpForSeason(TokyoId), 45u);
    // Premium entries only with the premium track.
    EXPECT_EQ(ClaimableIds(), (std::vector<std::string>{Id("_Free_1"), Id("_Free_2"), Id("_Free_3")}));
    // Going from 9 to 45 XP passes 10, 25, 30 and 40, with one event for each tier. Tier 3, at 30
    // XP, is reported although only the premium track has an entry there.
    EXPECT_EQ(Events(before), (std::vector<std::string>{
                                  "SeasonTierCompleted HasGoldPass=False Tier=1 TierKind=Pass SeasonID=" + Id(""),
                                  "SeasonTierCompleted HasGoldPass=False Tier=2 TierKind=Pass SeasonID=" + Id(""),
                                  "SeasonTierCompleted HasGoldPass=False Tier=3 TierKind=Pass SeasonID=" + Id(""),
                                  "SeasonTierCompleted HasGoldPass=False Tier=4 TierKind=Pass SeasonID=" + Id(""),
                                  "SeasonXpEarned XPMultiplier=1.50 XPEarned=36 XPSource=RunNormal SeasonID=" + Id(""),
                              }));
    int progress = 0;
    int target = 0;
    SeasonPassTierKind kind = SeasonPassTierKind::Pass;
    ASSERT_TRUE(Service().TryGetCurrentTierXpProgress(progress, target, kind));
    // At 45 XP that is 45 - 40 = 5 of 60 - 40 = 20. The kind belongs to the last completed tier,
    // so it is still Pass here and turns to Bank at 60 XP.
    EXPECT_EQ(std::tuple(progress, target, kind), std::tuple(5, 20, SeasonPassTierKind::Pass));
    Service().AccumulateXp(15, 1.0f, "Run");
    ASSERT_TRUE(Service().TryGetCurrentTierXpProgress(progress, target, kind));
    EXPECT_EQ(std::tuple(progress, target, kind), std::tuple(0, 20, SeasonPassTierKind::Bank));
}

// The service decides by the save record and not by the status in the reward it is handed. That is
// why a stale copy marked Claimable pays nothing and raises no second event.
TEST_F(SeasonPassServiceTest, AClaimPaysOnceWithTheServiceAsSource) {
    int claimed = 0;
    auto subscription = Service().onRewardClaimed().Subscribe([&] { ++claimed; });
    Service().AccumulateXp(10, 1.0f, "Run");
    SeasonPassReward reward = Reward(Id("_Free_1"));
    ASSERT_EQ(reward.isClaimable(), Status::Claimable);
    EXPECT_TRUE(Service().TryClaimReward(reward));
    // A successful claim also updates the caller's object.
    EXPECT_EQ(reward.isClaimable(), Status::Claimed);
    reward.setIsClaimable(Status::Claimable); // a stale copy of the view
    EXPECT_FALSE(Service().TryClaimReward(reward));
    EXPECT_EQ(journal, (Journal{"analytics earned SeasonPassService [(10xCoins)]"}));
    EXPECT_EQ(Reward(Id("_Free_1")).isClaimable(), Status::Claimed);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Events().back(),
              "SeasonRewardClaimed RewardType=CoinLoot RewardAmount=10 Tier=1 Track=Free SeasonID=" + Id(""));

    // A pack pays its contents, not itself.
    journal.clear();
    // Brings the total to 25 XP, which reaches the pack of 5 coins and 1 key. Its two parts are
    // booked one after the other.
    Service().AccumulateXp(15, 1.0f, "Run");
    SeasonPassReward packed = Reward(Id("_Free_2"));
    EXPECT_TRUE(Service().TryClaimReward(packed));
    EXPECT_EQ(journal, (Journal{"analytics earned SeasonPassService [(5xCoins)]",
                                "analytics earned SeasonPassService [(1xKeys)]"}));
    // Not earned yet: nothing.
    SeasonPassReward later = Reward(Id("_Free_3"));
    EXPECT_EQ(later.isClaimable(), Status::NotEarned);
    EXPECT_FALSE(Service().TryClaimReward(later));
}

TEST_F(SeasonPassServiceTest, PremiumForKeysIsSpentOnceAndUnlocksTheEarnedPremiumEntries) {
    Service().AccumulateXp(35, 1.0f, "Run");
    SpendAllKeys();
    // One key short of the price of 100.
    Earn(keys, 99);
    journal.clear();
    EXPECT_FALSE(Service().TryUnlockPremiumTrackForChips());
    EXPECT_FALSE(Service().HasUnlockedPremiumForSeason(TokyoId));
    // Makes 200 keys, enough to pay twice. The second refusal therefore comes from the track being
    // unlocked already, not from a lack of keys.
    Earn(keys, 101);
    journal.clear();
    EXPECT_TRUE(Service().TryUnlockPremiumTrackForChips());
    EXPECT_FALSE(Service().TryUnlockPremiumTrackForChips());
    // The unlock without a price is refused as well once the track is held.
    EXPECT_FALSE(Service().TryUnlockPremium());
    EXPECT_EQ(journal,
              (Journal{"analytics spent SeasonPassService Unlock Premium Track in " + Id("") + " [(100xKeys)]"}));
    EXPECT_EQ(Balance(keys), 100);
    // Entries 0 to 35 of the premium track; the free ones stay as they were.
    const auto ids = ClaimableIds();
    // 35 XP covers the premium entries at 0, 10 and 30. The one at 0 is included without any info
    // request, because unlocking collects from 0 upwards.
    for (const char* id : {"_Premium_0", "_Premium_1", "_Premium_2"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), Id(id)), ids.end()) << id;
    EXPECT_EQ(std::find(ids.begin(), ids.end(), Id("_Premium_3")), ids.end());
}

TEST_F(SeasonPassServiceTest, BoughtPremiumAt250XpMakesEveryPremiumEntryClaimableOnce) {
    Service().AccumulateXp(250, 1.0f, "Run");
    // This unlock takes no keys; it stands for a purchase made outside the wallet.
    EXPECT_TRUE(Service().TryUnlockPremium());
    // The first info request adds the 0-XP entries; the premium one is held
    // already and keeps its entry.
    const auto before = Record().GetClaimableRewards().find(Id("_Premium_0"))->second;
    ASSERT_TRUE(Service().GetCurrentSeasonInfo());
    EXPECT_EQ(Record().GetClaimableRewards().find(Id("_Premium_0"))->second, before);
    const auto ids = ClaimableIds();
    // _Free_0 comes last because booking XP did not add it; only the info request did.
    EXPECT_EQ(ids, (std::vector<std::string>{Id("_Free_1"), Id("_Free_2"), Id("_Free_3"), Id("_Premium_0"),
                                             Id("_Premium_1"), Id("_Premium_2"), Id("_Premium_3"), Id("_Free_0")}));
}

TEST_F(SeasonPassServiceTest, ProgressCostsTheShareLeftToTheNextReward) {
    // Without premium only free entries count as the next reward. At 30 XP the player is between
    // 25 and 40, so 5 of 15 are done, and the season tier at 30 plays no part in the price.
    Service().AccumulateXp(30, 1.0f, "Run");
    const auto price = Service().GetProgressToNextRewardPrice();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->count(), 67); // ceiling((1 - 5/15) x 100)
    journal.clear();
    EXPECT_TRUE(Service().TryPurchaseProgressToNextReward());
    EXPECT_EQ(journal, (Journal{"analytics spent SeasonPassService TryPurchaseProgressToNextReward [(67xKeys)]"}));
    // The purchase books just the missing 10 XP, landing exactly on the reward, which becomes
    // claimable as with earned XP.
    EXPECT_EQ(Record().GetXpForSeason(TokyoId), 40u);
    EXPECT_TRUE(Record().IsRewardClaimable(Id("_Free_3")));
    EXPECT_EQ(Events().back(),
              "SeasonXpEarned XPMultiplier=1.00 XPEarned=10 XPSource=PurchaseProgress SeasonID=" + Id(""));
    // Standing on a reward costs the full price; past the last one nothing is sold.
    EXPECT_EQ(Service().GetProgressToNextRewardPrice(), std::nullopt);
    SpendAllKeys();
    EXPECT_FALSE(Service().TryPurchaseProgressToNextReward());
}

TEST_F(SeasonPassServiceTest, TheBankFillsPerStepAndIsPaidOnceAfterItsSeason) {
    EXPECT_TRUE(Service().TryUnlockPremium());
    // Total XP and filled steps: (100 - 40) / 20 = 3, and 130 gives 4. 1000 XP would be 48 steps
    // but is held at the capacity.
    const std::pair<int, int> rows[] = {{59, 0}, {100, 3}, {130, 4}, {1000, 4}};
    int xp = 0;
    for (const auto& [total, steps] : rows) {
        // AccumulateXp takes an increment, so only the difference to the previous total is booked.
        Service().AccumulateXp(total - xp, 1.0f, "Run");
        xp = total;
        // At 59 XP no step is filled, yet the bank already belongs to this season, since the top
        // regular tier at 40 has been passed.
        EXPECT_EQ(Record().bankSeasonID(), TokyoId) << total;
        EXPECT_EQ(Record().bankObjectiveCompletedAmount(), steps) << total;
    }
    int earned = 0;
    // One event per filled step: three on the way to 100 XP, one at 130 and none beyond.
    for (const auto& event : analytics->recorded())
        earned += event.name == "SeasonBankCurrencyEarned";
    EXPECT_EQ(earned, 4);
    std::optional<SeasonPassReward> bank;
    ASSERT_TRUE(Service().GetSeasonBankLoot(bank));
    EXPECT_EQ(bank->isClaimable(), Status::NotEarned); // its own season runs
    // The loot already shows all 4 steps of 50 while the season runs; only claiming has to wait.
    EXPECT_EQ(bank->loot().amount(), 200);
    EXPECT_FALSE(Service().TryClaimReward(*bank));

    clock->time = SeasonEnd;
    ASSERT_TRUE(Service().GetSeasonBankLoot(bank));
    EXPECT_EQ(bank->rewardId(), Id("_SeasonBank"));
    EXPECT_EQ(bank->isClaimable(), Status::Claimable);
    EXPECT_TRUE(Service().SeasonBankLootCanBeClaimed());
    std::vector<SeasonPassReward> expired;
    Service().GetClaimableRewardsFromExpiredSeasons(expired);
    ASSERT_FALSE(expired.empty());
    // The bank comes after the track rewards in the list.
    EXPECT_TRUE(expired.back().isSeasonBank());
    journal.clear();
    // Taken before the claim, so its status stays Claimable. Its refusal shows that paying the
    // bank also clears the stored bank.
    SeasonPassReward copy = *bank;
    EXPECT_TRUE(Service().TryClaimReward(*bank));
    EXPECT_FALSE(Service().TryClaimReward(copy));
    EXPECT_EQ(journal, (Journal{"analytics earned SeasonPassService [(200xCoins)]"}));
    EXPECT_FALSE(Service().GetSeasonBankLoot(bank));
    EXPECT_EQ(Record().bankSeasonID(), std::nullopt);
}

// The save holds one bank at a time. A new season that reaches its top regular tier needs that
// place, so the steps still held are paid out first; otherwise they would be overwritten.
TEST_F(SeasonPassServiceTest, ANewSeasonPaysTheHeldPremiumBankBeforeTakingItOver) {
    EXPECT_TRUE(Service().TryUnlockPremium());
    // Three steps at 100 XP, worth 3 x 50 = 150 coins.
    Service().AccumulateXp(100, 1.0f, "Run");
    const DateTime july = Utc(2023, 7, 1);
    settings->settings.seasonPassSeasons = std::vector{SeasonRecord(City::Tokyo, Period(SeasonStart, SeasonEnd)),
                                                       SeasonRecord(City::Tokyo, Period(july, std::nullopt))};
    // Exactly the start of the second period, which already counts as running.
    clock->time = july;
    journal.clear();
    Service().AccumulateXp(40, 1.0f, "Run"); // the new season reaches its top regular tier
    EXPECT_EQ(journal, (Journal{"analytics earned SeasonPassService [(150xCoins)]"}));
    EXPECT_EQ(Record().bankSeasonID(), "Season_Tokyo_202307010000");
    // The 100 XP of the old season don't carry over: the new one stands at 40 XP, with no step
    // filled yet.
    EXPECT_EQ(Record().bankObjectiveCompletedAmount(), 0);
}

TEST_F(SeasonPassServiceTest, EndedSeasonsListTheirLeftoversAndWriteOffSeasonSpecificOnes) {
    // Reaches the three free entries up to 40 XP, with no premium track.
    Service().AccumulateXp(45, 1.0f, "Run");
    ASSERT_TRUE(Service().GetCurrentSeasonInfo()); // the 0-XP entry too
    clock->time = SeasonEnd;
    EXPECT_TRUE(Service().HasClaimableRewardsFromExpiredSeasons());
    std::vector<SeasonPassReward> expired;
    Service().GetClaimableRewardsFromExpiredSeasons(expired);
    std::vector<std::string> ids;
    for (const auto& reward : expired)
        ids.push_back(reward.rewardId());
    // The boost pack holds a season multiplier: never listed.
    EXPECT_EQ(ids, (std::vector<std::string>{Id("_Free_1"), Id("_Free_2"), Id("_Free_0")}));
    journal.clear();
    for (auto& reward : expired)
        EXPECT_TRUE(Service().TryClaimReward(reward));
    // Four bookings for three rewards, since the pack pays its coins and its key separately.
    EXPECT_EQ(
        journal,
        (Journal{"analytics earned SeasonPassService [(10xCoins)]", "analytics earned SeasonPassService [(5xCoins)]",
                 "analytics earned SeasonPassService [(1xKeys)]", "analytics earned SeasonPassService [(1xCoins)]"}));
    EXPECT_FALSE(Service().HasClaimableRewardsFromExpiredSeasons());

    // Claimed after its season, a season-specific reward pays only its
    // other parts; built again, the service writes the rest off unpaid.
    SeasonPassReward boost(Id("_Free_3"), Eco::Loot(boostPack.get(), 1), TrackType::Free, 3, 0, TokyoId, false);
    boost.setIsClaimable(Status::Claimable);
    journal.clear();
    EXPECT_TRUE(Service().TryClaimReward(boost));
    EXPECT_EQ(journal, (Journal{"analytics earned SeasonPassService [(7xCoins)]"}));
    EXPECT_EQ(Record().GetXpMultiplierForSeason(TokyoId), 1.0f);
    // The claim above removed the entry, so it is put back to give the rebuilt service something
    // to write off.
    Record().SetRewardClaimable(Id("_Free_3"),
                                SerializableSeasonTrackEntry{{"BoostPack", 1}, TokyoId, TrackType::Free, 3});
    // Writing off happens while the service is built, so the old one has to go first. The clock
    // still stands at the season's end.
    service.reset();
    Service();
    EXPECT_TRUE(ClaimableIds().empty());
}

// Stored loot whose kind can't be found must not be lost. It is logged and left out of the list,
// but the record keeps it in case the kind returns.
TEST_F(SeasonPassServiceTest, StoredRewardsOfAMissingKindAreSkippedAndKept) {
    Record().SetRewardClaimable("Old_Free_1", SerializableSeasonTrackEntry{{"Gone", 3}, "Old", TrackType::Free, 1});
    Record().SetBankData("Old", "Old_Premium_0", 2, Eco::SerializableLoot{"Gone", 50});
    // Set so that a missing premium track can't be the reason why the bank isn't listed.
    Record().SetPremiumForSeason("Old", true);
    journal.clear();
    std::vector<SeasonPassReward> expired;
    Service().GetClaimableRewardsFromExpiredSeasons(expired);
    EXPECT_TRUE(expired.empty());
    EXPECT_FALSE(Service().HasClaimableRewardsFromExpiredSeasons());
    EXPECT_EQ(ClaimableIds(), (std::vector<std::string>{"Old_Free_1"}));
    EXPECT_FALSE(journal.empty());
    // rfind from position 0 tests whether the line starts with the text. Log errors go into the
    // same journal as the wallet bookings.
    EXPECT_EQ(journal.front().rfind("error [SeasonPassService]", 0), 0u) << journal.front();
}

TEST_F(SeasonPassServiceTest, WithoutASeasonListNothingIsWrittenOffAtStart) {
    // An XP multiplier is of use only in its own season, so this is the sort of entry that gets
    // written off once that season has ended.
    Record().SetRewardClaimable(Id("_Free_9"),
                                SerializableSeasonTrackEntry{{"XpMultiplier", 10}, TokyoId, TrackType::Free, 9});
    // Without a list the service can't tell whether the season has ended, so it must not discard
    // anything.
    settings->settings.seasonPassSeasons.reset();
    Service();
    EXPECT_EQ(ClaimableIds(), (std::vector<std::string>{Id("_Free_9")}));
    // The check runs only at construction, so the second case needs a new service.
    service.reset();
    settings->settings.seasonPassSeasons = std::vector{SeasonRecord(City::Tokyo, Period(SeasonStart, SeasonEnd))};
    Service(); // its own season runs: kept
    EXPECT_EQ(ClaimableIds(), (std::vector<std::string>{Id("_Free_9")}));
}

// With the key removed the condition alone decides. Two positive answers follow, and only the
// first may be logged.
TEST_F(SeasonPassServiceTest, TheUnlockIsLoggedOnceWhenItsConditionHolds) {
    unlocks->keys.clear();
    EXPECT_FALSE(Service().isUnlocked());
    flag->fulfilled = true;
    EXPECT_TRUE(Service().isUnlocked());
    EXPECT_TRUE(Service().isUnlocked());
    ASSERT_EQ(unlockAnalytics->recorded().size(), 1u);
    EXPECT_EQ(unlockAnalytics->recorded()[0].name, "FeatureUnlocked");
    EXPECT_EQ(unlockAnalytics->recorded()[0].parameters.at("FeatureID"), "seasonpass");
}

TEST_F(SeasonPassServiceTest, TheMultiplierKeepsTheHigherBaseValue) {
    EXPECT_EQ(Service().xpMultiplier(), 1.0f);
    Service().SetXpMultiplier(1.5f);
    // A lower value does not replace a higher one, so the order in which boosts arrive makes no
    // difference.
    Service().SetXpMultiplier(1.25f);
    EXPECT_EQ(Service().xpMultiplier(), 1.5f);
    // 250 / 10 = 25. The multiplier of 1.5 is not part of this result, or it would be 37.5.
    EXPECT_EQ(Service().GetXpFromDistance(250.0f), 25.0f);
    clock->time = SeasonEnd;
    // The value belongs to the season; with none running the neutral 1 is returned.
    EXPECT_EQ(Service().xpMultiplier(), 1.0f);
}

} // namespace

namespace {

// A suite of its own that takes the _root directory from the economy fixture and needs no service.
class SeasonPassParametersCheckTest : public EconomyTest::EconomyFixture {};

TEST_F(SeasonPassParametersCheckTest, BrokenTracksAndBanksAreRefusedNamingTheAsset) {
    // The asset's "type" field is resolved through this registry, so the season types have to be
    // registered before a database reads the JSON.
    Vellgate::LiveOps::RegisterLiveOpsServicesTypes(Engine::TypeRegistry::Default());
    // The premium track is fixed at a single entry of 30 XP, so the free track's 40 is the top
    // that the bank has to exceed.
    const auto season = [](const char* free, const char* bank) {
        return std::string(R"({"type": "SeasonPassParameters", "fields": {"_seasons": [{"_city": "Rio",
            "_freeTrack": {"_rewards": [)") +
               free + R"(]}, "_premiumTrack": {"_rewards": [{"_requiredXp": 30}]}, )" + bank + "}]}}";
    };
    // An empty problem means the asset has to pass.
    struct Row {
        const char* name;
        std::string json;
        std::string problem;
    };
    // Rows that give no bank amount are not refused for it, so an omitted amount counts as at
    // least 1. The last row puts _seasonBankCap where the bank would be, which keeps the JSON
    // valid without a bank reward.
    const Row rows[] = {
        {"fine", season(R"({"_requiredXp": 0}, {"_requiredXp": 40})", R"("_bankReward": {"_requiredXp": 60})"), ""},
        {"descending", season(R"({"_requiredXp": 40}, {"_requiredXp": 25})", R"("_bankReward": {"_requiredXp": 60})"),
         "Rio _freeTrack: the entries must be in ascending order of required XP"},
        {"bank on the top", season(R"({"_requiredXp": 40})", R"("_bankReward": {"_requiredXp": 40})"),
         "Rio _bankReward: the bank reward's required XP must be above the highest entry of both tracks"},
        {"bank of nothing",
         season(R"({"_requiredXp": 40})", R"("_bankReward": {"_requiredXp": 60, "_reward": {"_amount": 0}})"),
         "Rio _bankReward: the bank reward's amount must be at least 1"},
        {"no bank", season(R"({"_requiredXp": 40})", R"("_seasonBankCap": 0)"),
         "Rio _bankReward: a season needs a bank reward"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A directory per row, so that each database finds a single asset and its problems can't
        // mix with another row's.
        const auto root = _root / row.name;
        std::filesystem::create_directories(root / "LiveOps");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the database opens the directory.
        std::ofstream(root / "LiveOps" / "Pass.json") << row.json;
        Engine::AssetDatabase database(root);
        const auto problems = SeasonPassParametersCheck::Run(database);
        if (row.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().message;
            continue;
        }
        // Exactly one problem: a fault must not set off others. The assertion also ends the test
        // before problems[0] is read from an empty list.
        ASSERT_EQ(problems.size(), 1u);
        // The message has to name the asset file as well as the city and field, so that a designer
        // can find the entry.
        EXPECT_NE(problems[0].message.find("Pass.json: season pass data is refused: " + row.problem), std::string::npos)
            << problems[0].message;
    }
}

} // namespace
