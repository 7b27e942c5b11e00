// The daily gift over a real save game and wallet, a settable trusted
// clock in an installed zone, the daily menu's recording analytics and a
// rewarded-video system that holds its answers: the week rolled with each
// weekday's budget and its expiry at the next Monday 00:00 local, today's
// gift paid once, missed days paid once after a watched video and only
// for their own week, locked days, the stored week reloaded (short weeks,
// kinds that left the table), empty rolls, and the unlock logged once.

#include "liveops/services/progression/DailyGiftSystem.h"

#include "../../../economy/EconomyFixture.h"
#include "../../../economy/HeldAdSystem.h"
#include "TestUnlocks.h"
#include "analytics/DailyMenuAnalytics.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ICondition.h"
#include "engine/base/TimeZone.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/services/progression/DailyGiftLootTable.h"
#include "liveops/services/progression/DailyGiftParameters.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"

namespace {

using namespace EconomyTest;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::LiveOps::Progression::ChangeableDailyGiftData;
using Vellgate::LiveOps::Progression::DailyGiftDataEntry;
using Vellgate::LiveOps::Progression::DailyGiftLootTable;
using Vellgate::LiveOps::Progression::DailyGiftParameters;
using Vellgate::LiveOps::Progression::DailyGiftSystem;

class GiftClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    // Wednesday.
    DateTime time{2026, 3, 4, 15, 20, 0, DateTimeKind::Utc};
};

class Fulfilled final : public Eco::Conditions::ICondition {
public:
    bool isFulfilled() const override { return value; }
    std::string ToString() const override { return "fulfilled"; }
    bool value = false;
};

class DailyGiftSystemTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::Zero));
        Vellgate::LiveOps::RegisterLiveOpsServicesTypes(Engine::TypeRegistry::Default());
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
        coinReward.setName("CoinsReward");
        coinReward._currencyType = coins.get();
        keyReward.setName("KeysReward");
        keyReward._currencyType = keys.get();
        // Without a value conversion a budget share is the amount itself.
        table->_entries = {Eco::BudgetedLootTableEntry(&coinReward, 1.0f, 1.0f, 0.0f, nullptr)};
        table->budgets = {100, 110, 120, 130, 140, 150, 160};
        goalsKey.setName("DailyGoalsOnboarding");
        unlock._unlockKey = "DailyGift";
        condition = std::make_shared<Fulfilled>();
        conditionAsset._condition = condition;
        parameters->dailyGoalsSaveKey = &goalsKey;
        parameters->unlock = &unlock;
        parameters->unlockCondition = &conditionAsset;
    }
    void TearDown() override {
        gift.reset();
        wallet.reset();
        Eco::CurrencyLootParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        Engine::TimeZone::Reset();
        EconomyFixture::TearDown();
    }
    void Start() {
        gift.reset();
        DailyGiftSystem::Dependencies d;
        d.saveGame = save;
        d.dateTimeProvider = clock;
        d.adSystem = ads;
        d.dailyMenuAnalytics = analytics;
        d.featureUnlockAnalytics = std::make_shared<RecordingFeatureUnlockAnalytics>(journal);
        d.unlockService = unlocks;
        d.celebrate = [this](const Eco::Loot& paid) { journal.push_back("celebrate " + paid.ToString()); };
        gift = std::make_shared<DailyGiftSystem>(table, parameters, std::move(d));
        claimed = gift->onCurrentDayClaimed().Subscribe([this] { journal.push_back("onCurrentDayClaimed"); });
    }
    // Claims the day; the result goes to the journal.
    void Claim(int day) {
        gift->TryClaimDailyGift(day, [this](const Eco::Loot* paid) {
            journal.push_back(paid ? "result " + paid->ToString() : std::string("result none"));
        });
    }
    ChangeableDailyGiftData& Record() { return save->dailyGift(); }
    // The journal without the wallet's spend lines.
    Journal Lines() const {
        Journal lines;
        for (const auto& line : journal)
            if (line.rfind("analytics spent", 0) != 0) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics->recorded()) {
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters)
                line += " " + key + "=" + value;
            lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<GiftClock> clock = std::make_shared<GiftClock>();
    std::shared_ptr<HeldAdSystem> ads = std::make_shared<HeldAdSystem>();
    std::shared_ptr<Vellgate::Analytics::DailyMenuAnalytics> analytics =
        std::make_shared<Vellgate::Analytics::DailyMenuAnalytics>();
    std::shared_ptr<Vellgate::Tests::TestUnlocks> unlocks = std::make_shared<Vellgate::Tests::TestUnlocks>();
    Eco::CurrencyLootParameters coinReward;
    Eco::CurrencyLootParameters keyReward;
    std::shared_ptr<DailyGiftLootTable> table = std::make_shared<DailyGiftLootTable>();
    Vellgate::Onboarding::OnboardingSaveKey goalsKey;
    Eco::UnlockAsset unlock;
    std::shared_ptr<Fulfilled> condition;
    Eco::Conditions::ConditionDataAsset conditionAsset;
    std::shared_ptr<DailyGiftParameters> parameters = std::make_shared<DailyGiftParameters>();
    std::shared_ptr<DailyGiftSystem> gift;
    Engine::Subscription claimed;
};

// The week rolled at a moment ends at the next Monday 00:00 local, stored
// marked UTC: a week on from a Monday, the next day from a Sunday.
TEST_F(DailyGiftSystemTest, TheRolledWeekExpiresAtTheNextMondayMidnightLocal) {
    const struct {
        DateTime rolledAt;
        int today;
        DateTime expiry;
    } rows[] = {
        {DateTime(2026, 3, 4, 15, 20, 0, DateTimeKind::Utc), 2, DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Utc), 0, DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 2, 23, 59, 59, DateTimeKind::Utc), 0, DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 8, 23, 0, 0, DateTimeKind::Utc), 6, DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 8, 0, 0, 0, DateTimeKind::Utc), 6, DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rolledAt.ToString("o"));
        clock->time = row.rolledAt;
        Record().setExpireTime(DateTime::MinValue); // a first start
        Start();
        EXPECT_EQ(gift->GetTodayIndex(), row.today);
        EXPECT_EQ(gift->expireTime(), row.expiry);
        EXPECT_EQ(gift->expireTime().kind(), DateTimeKind::Utc);
        EXPECT_EQ(gift->currentTodayIndexShown(), -1);
        EXPECT_EQ(gift->nextPayout(), clock->now().date().AddDays(1));
    }
    // Each weekday rolled with its own budget.
    ASSERT_EQ(Record().entries().size(), 7u);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(Record().entries()[day].loot.amount, 100 + 10 * day) << day;
        EXPECT_EQ(gift->dailyGiftData()[day].loot->ToString(), std::to_string(100 + 10 * day) + "xCoinsReward");
    }
}

TEST_F(DailyGiftSystemTest, AWeekdayPastTheBudgetsUsesTheLastBudget) {
    table->budgets = {100, 200};
    const struct {
        int weekday;
        int budget;
    } rows[] = {{-1, 100}, {0, 100}, {1, 200}, {2, 200}, {6, 200}};
    for (const auto& row : rows)
        EXPECT_EQ(table->BudgetOf(row.weekday), row.budget) << row.weekday;
    Start();
    EXPECT_EQ(Record().entries()[6].loot.amount, 200);
    table->budgets.clear();
    EXPECT_FALSE(table->BudgetOf(0).has_value());
}

// The week turns only once the local now is past its expiry: at exactly
// Monday 00:00 the old week holds; one tick later it is replaced and its
// unclaimed gifts are gone.
TEST_F(DailyGiftSystemTest, TheWeekTurnsOneTickAfterMondayMidnight) {
    Start();
    Claim(2);
    const struct {
        DateTime at;
        bool turned;
    } rows[] = {
        {DateTime(2026, 3, 8, 23, 59, 59, DateTimeKind::Utc), false},
        {DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc), false},
        {DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc).AddTicks(1), true},
        {DateTime(2026, 3, 9, 12, 0, 0, DateTimeKind::Utc), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at.ToString("o"));
        clock->time = row.at;
        EXPECT_EQ(gift->RefreshRewardsIfNeeded(), row.turned);
    }
    EXPECT_EQ(gift->expireTime(), DateTime(2026, 3, 16, 0, 0, 0, DateTimeKind::Utc));
    for (const auto& entry : Record().entries())
        EXPECT_FALSE(entry.claimed);
    // On a Monday only Monday's gift can be available.
    EXPECT_TRUE(gift->isTodayDailyGiftAvailable());
    EXPECT_TRUE(gift->isDailyGiftAvailable());
    Claim(0);
    EXPECT_FALSE(gift->isDailyGiftAvailable());
}

TEST_F(DailyGiftSystemTest, TodaysGiftClaimedTwicePaysOnceThenRaisesTheCurrentDayClaim) {
    Start();
    journal.clear();
    const int before = Balance(coins);
    EXPECT_TRUE(gift->isTodayDailyGiftAvailable());
    Claim(2);
    Claim(2);
    EXPECT_EQ(Balance(coins), before + 120);
    EXPECT_EQ(Lines(), (Journal{"analytics earned DailyGiftSystem [(120xCoins)]", "celebrate 120xCoinsReward",
                                "result 120xCoinsReward", "onCurrentDayClaimed", "result none"}));
    EXPECT_TRUE(Record().entries()[2].claimed);
    EXPECT_TRUE(gift->firstDailyGiftCollected());
    EXPECT_TRUE(goalsKey.completed());
    EXPECT_FALSE(gift->isTodayDailyGiftAvailable());
    EXPECT_TRUE(gift->isDailyGiftAvailable()) << "Monday and Tuesday are still unclaimed";
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"DailyGiftClaimed GiftNumber=3 UsedAd=False Progress=0;0;1;-1;-1;-1;-1 "
                                        "Items=100xCoinsReward;110xCoinsReward;120xCoinsReward;130xCoinsReward;"
                                        "140xCoinsReward;150xCoinsReward;160xCoinsReward"}));
    EXPECT_TRUE(ads->sources.empty());
}

TEST_F(DailyGiftSystemTest, AFutureOrClaimedDayCallsBackWithNothingAndPlaysNoVideo) {
    Start();
    Claim(2);
    journal.clear();
    for (const int day : {3, 6, 2, 7, -1})
        Claim(day);
    EXPECT_EQ(journal, Journal(5, "result none"));
    EXPECT_TRUE(ads->sources.empty());
}

// A missed day pays only when its video was watched, once, and raises no
// current-day claim; a second answer, or one that comes after the week
// turned, pays nothing.
TEST_F(DailyGiftSystemTest, AMissedDayPaysOnceOnAWatchedVideoOfItsOwnWeek) {
    Start();
    journal.clear();
    const int before = Balance(coins);
    Claim(0);
    ASSERT_EQ(ads->sources, std::vector<std::string>{"DailyGiftSystem"});
    EXPECT_TRUE(journal.empty()) << "the result waits for the video";
    ads->pending[0](false);
    EXPECT_EQ(Lines(), Journal{"result none"});
    EXPECT_FALSE(Record().entries()[0].claimed);

    journal.clear();
    Claim(0);
    ASSERT_EQ(ads->pending.size(), 2u);
    ads->pending[1](true);
    ads->pending[1](true);
    EXPECT_EQ(Balance(coins), before + 100);
    EXPECT_EQ(Lines(), (Journal{"analytics earned DailyGiftSystem [(100xCoins)]", "celebrate 100xCoinsReward",
                                "result 100xCoinsReward", "result none"}));
    EXPECT_EQ(Events().back().substr(0, 52), "DailyGiftClaimed GiftNumber=1 UsedAd=True Progress=1");

    // Asked this week, answered after the week turned: nothing.
    Claim(1);
    ASSERT_EQ(ads->pending.size(), 3u);
    clock->time = DateTime(2026, 3, 9, 0, 0, 1, DateTimeKind::Utc);
    journal.clear();
    ads->pending[2](true); // the week has ended, not yet rolled
    ASSERT_TRUE(gift->RefreshRewardsIfNeeded());
    ads->pending[2](true); // and after the roll-over
    EXPECT_EQ(Lines(), (Journal{"result none", "result none"}));
    EXPECT_EQ(Balance(coins), before + 100);
}

TEST_F(DailyGiftSystemTest, AStoredWeekReloadsWithItsFlagsAndRerollsKindsThatLeftTheTable) {
    Start();
    Claim(2);
    Record().entries()[0] = DailyGiftDataEntry{{"RemovedKind", 50}, true};
    Record().entries()[1].claimed = true;
    Record().entries().resize(5); // stored short
    Start();
    ASSERT_EQ(Record().entries().size(), 7u);
    const struct {
        int day;
        bool claimed;
        int amount;
    } rows[] = {{0, false, 100}, {1, true, 110},  {2, true, 120}, {3, false, 130},
                {4, false, 140}, {5, false, 150}, {6, false, 160}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.day);
        EXPECT_EQ(gift->dailyGiftData()[row.day].claimed(), row.claimed);
        EXPECT_EQ(gift->dailyGiftData()[row.day].loot->baseAmount(), row.amount);
        EXPECT_EQ(Record().entries()[row.day].loot.lootParameterId, "CoinsReward");
    }
    EXPECT_EQ(gift->expireTime(), DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc));
}

// A weekday roll that yields nothing is logged and leaves that day empty
// and not claimable; the service goes on.
TEST_F(DailyGiftSystemTest, AnEmptyRollLeavesTheDayEmptyAndNotClaimable) {
    table->budgets = {100, 0};
    Start();
    EXPECT_TRUE(gift->dailyGiftData()[0].loot.has_value());
    for (int day = 1; day < 7; ++day)
        EXPECT_FALSE(gift->dailyGiftData()[day].loot.has_value()) << day;
    EXPECT_FALSE(gift->isTodayDailyGiftAvailable());
    std::size_t errors = 0;
    for (const auto& line : journal)
        errors += line.rfind("error [DailyGiftSystem]", 0) == 0;
    EXPECT_EQ(errors, 6u);
    journal.clear();
    Claim(2);
    EXPECT_EQ(Lines(), Journal{"result none"});
    EXPECT_TRUE(ads->sources.empty());
}

TEST_F(DailyGiftSystemTest, TheUnlockIsLoggedOnceWhenItsConditionHolds) {
    Start();
    EXPECT_FALSE(gift->isUnlocked());
    condition->value = true;
    EXPECT_TRUE(gift->isUnlocked());
    EXPECT_TRUE(gift->isUnlocked());
    gift->RefreshUnlockStatus();
    Journal features;
    for (const auto& line : journal)
        if (line.rfind("feature", 0) == 0) features.push_back(line);
    EXPECT_EQ(features, Journal{"feature DailyGift"});
}

// The week follows the local clock: a zone that puts the local time past
// Monday 00:00 turns it (the device's zone is the player's), and the
// night the clocks change keeps 00:00 as the boundary.
TEST_F(DailyGiftSystemTest, AZoneChangeMovesTheWeekWithTheLocalClock) {
    clock->time = DateTime(2026, 3, 8, 20, 0, 0, DateTimeKind::Utc); // Sunday
    Start();
    EXPECT_EQ(gift->expireTime(), DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(gift->RefreshRewardsIfNeeded());
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(5)));
    EXPECT_EQ(gift->GetTodayIndex(), 0) << "01:00 on Monday there";
    EXPECT_TRUE(gift->RefreshRewardsIfNeeded());
    EXPECT_EQ(gift->expireTime(), DateTime(2026, 3, 16, 0, 0, 0, DateTimeKind::Utc));
}

} // namespace
