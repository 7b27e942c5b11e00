// The drone delivery over a real save game and wallet, a settable trusted
// clock in a fixed zone and the daily menu's recording analytics: the grid
// rolled once the onboarding step completes, its expiry at the local
// midnight and the roll-over one tick after it (report first, then the
// hammers emptied), the rewards rebuilt from the stored items, the crates
// opened one hammer each and paid once, the new-hammer notice, and the
// hammers' run-time curve.

#include "liveops/services/progression/DroneDeliveryManager.h"

#include "../../../economy/EconomyFixture.h"
#include "analytics/DailyMenuAnalytics.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/LocalDay.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/HammerParameters.h"
#include "economy/Wallet.h"
#include "engine/base/TimeZone.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <algorithm>

namespace {

using namespace EconomyTest;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::LiveOps::Progression::DroneDeliveryData;
using Vellgate::LiveOps::Progression::DroneDeliveryManager;
using Vellgate::Persistence::Save::RewardItem;

// The trusted clock; local time is the installed zone's.
class DeliveryClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    DateTime time{2026, 3, 4, 12, 0, 0, DateTimeKind::Utc};
};

// Summer time from 2026-03-29 01:00 UTC: +1 hour before, +2 hours after.
class SummerTimeZone final : public Engine::TimeZone {
public:
    static constexpr std::int64_t ChangeUtcTicks = 639'103'428'000'000'000LL; // 2026-03-29T01:00:00Z
    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        return TimeSpan::FromHours(utcTicks < ChangeUtcTicks ? 1 : 2);
    }
    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        // Local 02:00 to 03:00 of that night does not occur: the offset before.
        return TimeSpan::FromHours(localTicks < ChangeUtcTicks + 2 * TimeSpan::TicksPerHour ? 1 : 2);
    }
};

class DroneDeliveryManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::Zero));
        Vellgate::LiveOps::RegisterLiveOpsServicesTypes(Engine::TypeRegistry::Default());
        hammerKind = Kind<Eco::HammerParameters>("Hammers", "hammers");
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
        onboarding.setName("HammerOnboarding");
        hammers.setName("HammersReward");
        hammers._currencyType = hammerKind.get();
        keyReward.setName("KeysReward");
        keyReward._currencyType = keys.get();
        coinReward.setName("CoinsReward");
        coinReward._currencyType = coins.get();
        table._entries = {Eco::FixedAmountLootTableEntry(&keyReward, 1.0f, 1)};
        data->requiredOnboarding = &onboarding;
        data->newHammersBreadcrumb = &badge;
        data->width = 3;
        data->height = 3;
        data->rewardTypesBlueprintCount = {{3, 0, 0}, {4, 2, 100}, {2, 5, 300}};
        data->rewardTable = &table;
        data->fallBackReward = &coinReward;
        data->hammerCurrency = &hammers;
        consoleLines = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Warning) journal.push_back("console warning " + message);
            });
    }
    void TearDown() override {
        manager.reset();
        consoleLines = Engine::Subscription();
        wallet.reset();
        Eco::CurrencyLootParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        Engine::TimeZone::Reset();
        EconomyFixture::TearDown();
    }
    void Start() {
        manager.reset();
        manager = std::make_shared<DroneDeliveryManager>(data, save, wallet, clock, analytics);
    }
    void Unlock() { onboarding.setCompleted(true); }
    void Earn(int count) { wallet->Earn("test", {Eco::CurrencyItem(hammerKind.get(), count)}); }
    int Hammers() const { return Balance(hammerKind); }
    Save::ChangeableDroneDeliverySaveData& Record() { return save->droneDelivery(); }
    // Stored crates of the test's choosing, expiring at the clock's next
    // midnight, read by a new start.
    void Store(std::vector<RewardItem> items) {
        Record().SetLootTable(std::move(items), Vellgate::Core::Util::LocalDay::NextMidnight(clock->now()));
        Start();
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics->recorded()) {
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters)
                line += " " + key + "=" + value;
            lines.push_back(line);
        }
        return lines;
    }
    // The journal's lines with the given start.
    Journal Lines(const std::string& start) const {
        Journal lines;
        for (const auto& line : journal)
            if (line.rfind(start, 0) == 0) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<Eco::HammerParameters> hammerKind;
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<DeliveryClock> clock = std::make_shared<DeliveryClock>();
    std::shared_ptr<Vellgate::Analytics::DailyMenuAnalytics> analytics =
        std::make_shared<Vellgate::Analytics::DailyMenuAnalytics>();
    Vellgate::Onboarding::OnboardingSaveKey onboarding;
    Vellgate::UI::Menu::BreadcrumbAsset badge;
    Eco::CurrencyLootParameters hammers;
    Eco::CurrencyLootParameters keyReward;
    Eco::CurrencyLootParameters coinReward;
    Eco::FixedAmountLootTable table;
    std::shared_ptr<DroneDeliveryData> data = std::make_shared<DroneDeliveryData>();
    std::shared_ptr<DroneDeliveryManager> manager;
    Engine::Subscription consoleLines;
};

TEST_F(DroneDeliveryManagerTest, NothingIsRolledUntilTheOnboardingStepCompletesThenTheGridIsMadeAtOnce) {
    Earn(3);
    Start();
    EXPECT_FALSE(manager->droneDeliveryUnlocked());
    EXPECT_FALSE(manager->VerifyLootTable());
    EXPECT_FALSE(manager->OpenCrate(0).has_value());
    EXPECT_FALSE(manager->IsCrateOpen(0));
    EXPECT_FALSE(manager->GetLootAt(0).has_value());
    EXPECT_FALSE(manager->droneDeliveryComplete());
    EXPECT_TRUE(Record().droneDeliveryLootTable().empty());
    EXPECT_EQ(Hammers(), 3);

    journal.clear();
    Unlock();
    EXPECT_TRUE(manager->droneDeliveryUnlocked());
    ASSERT_EQ(Record().droneDeliveryLootTable().size(), 9u);
    EXPECT_EQ(Record().openedDroneDeliveries(), std::vector<std::optional<bool>>(9, false));
    EXPECT_EQ(manager->expireTime(), DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(manager->expireTime().kind(), DateTimeKind::Utc);
    // The hammers are emptied without a wallet event; the first grid has
    // no report (its expiry held the minimum date-time).
    EXPECT_EQ(Hammers(), 0);
    EXPECT_TRUE(Lines("analytics").empty());
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(manager->droneDeliveryComplete());
    // The blueprint: three empty crates, four of 2 keys, two of 5 keys.
    int empty = 0, two = 0, five = 0;
    for (const auto& crate : manager->currentLootTable()) {
        if (!crate) ++empty;
        else if (crate->baseAmount() == 2) ++two;
        else if (crate->baseAmount() == 5) ++five;
    }
    EXPECT_EQ(std::vector<int>({empty, two, five}), std::vector<int>({3, 4, 2}));
}

// The grid expires at the local midnight after it was made; at exactly
// that moment it holds, one tick later it is replaced, and the next one
// expires at the following midnight.
TEST_F(DroneDeliveryManagerTest, TheGridMadeAt2359ExpiresAtMidnightAndIsReplacedOneTickLater) {
    Unlock();
    clock->time = DateTime(2026, 3, 4, 23, 59, 0, DateTimeKind::Utc);
    Start();
    ASSERT_EQ(manager->expireTime(), DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc));
    const struct {
        DateTime at;
        bool rolled;
        DateTime expiry;
    } rows[] = {
        {DateTime(2026, 3, 4, 23, 59, 59, DateTimeKind::Utc), false, DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc), false, DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc).AddTicks(1), true,
         DateTime(2026, 3, 6, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 5, 23, 0, 0, DateTimeKind::Utc), false, DateTime(2026, 3, 6, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at.ToString("o"));
        clock->time = row.at;
        EXPECT_EQ(manager->VerifyLootTable(), row.rolled);
        EXPECT_EQ(manager->expireTime(), row.expiry);
    }
}

// Roll-over: the report of the old grid goes out with the hammers still
// held, then the hammers are emptied and every crate closes; the tick of
// the central updater does it as soon as the expiry has passed.
// The night the clocks go forward is an hour short, yet the grid still
// ends at the local 00:00 that follows it.
TEST_F(DroneDeliveryManagerTest, TheNightTheClocksChangeKeepsLocalMidnightAsTheBoundary) {
    ASSERT_EQ(DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc).ticks(), SummerTimeZone::ChangeUtcTicks);
    Engine::TimeZone::SetLocal(std::make_shared<SummerTimeZone>());
    Unlock();
    clock->time = DateTime(2026, 3, 28, 22, 30, 0, DateTimeKind::Utc); // 23:30 local
    Start();
    EXPECT_EQ(manager->expireTime(), DateTime(2026, 3, 29, 0, 0, 0, DateTimeKind::Utc));
    const struct {
        DateTime utc;
        bool rolled;
        DateTime expiry;
    } rows[] = {
        {DateTime(2026, 3, 28, 23, 0, 0, DateTimeKind::Utc), false, DateTime(2026, 3, 29, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 28, 23, 0, 1, DateTimeKind::Utc), true, DateTime(2026, 3, 30, 0, 0, 0, DateTimeKind::Utc)},
        // 23:59:59 summer time, then one second past 00:00.
        {DateTime(2026, 3, 29, 21, 59, 59, DateTimeKind::Utc), false,
         DateTime(2026, 3, 30, 0, 0, 0, DateTimeKind::Utc)},
        {DateTime(2026, 3, 29, 22, 0, 1, DateTimeKind::Utc), true, DateTime(2026, 3, 31, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.utc.ToString("o"));
        clock->time = row.utc;
        EXPECT_EQ(manager->VerifyLootTable(), row.rolled);
        EXPECT_EQ(manager->expireTime(), row.expiry);
    }
}

TEST_F(DroneDeliveryManagerTest, TheRollOverReportsTheOpenedCratesAndTheUnusedHammersThenEmptiesThem) {
    Unlock();
    Start();
    Store({{"KeysReward", 2, 100},
           {"empty", 0, 0},
           {"KeysReward", 5, 300},
           {"empty", 0, 0},
           {"KeysReward", 2, 100},
           {"KeysReward", 2, 100},
           {"empty", 0, 0},
           {"KeysReward", 2, 100},
           {"KeysReward", 5, 300}});
    Record().setCrateShufflingSeenForCurrentLoot(true);
    Earn(4);
    ASSERT_TRUE(manager->OpenCrate(0).has_value());
    EXPECT_FALSE(manager->OpenCrate(1).has_value()); // an empty crate pays nothing
    EXPECT_TRUE(Reports().empty());

    clock->time = DateTime(2026, 3, 5, 0, 0, 1, DateTimeKind::Utc);
    Vellgate::Core::Timing::StaticUpdater::instance().UpdateAll(0.016f);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"DroneDeliveryReport GiftsObtained=2xKeysReward;EmptyReward "
                                                   "HammersLeft=2 UnopenedBoxCount=7"}));
    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Record().openedDroneDeliveries(), std::vector<std::optional<bool>>(9, false));
    EXPECT_FALSE(Record().crateShufflingSeenForCurrentLoot());
    EXPECT_EQ(manager->expireTime(), DateTime(2026, 3, 6, 0, 0, 0, DateTimeKind::Utc));
    // The remembered count lags (no wallet event): a single hammer earned
    // later does not rise above the count held before the roll-over.
    manager->SetNewHammersSeen();
    Earn(1);
    EXPECT_TRUE(manager->newHammersSeen());
}

TEST_F(DroneDeliveryManagerTest, AChangedGridSizeRegeneratesBeforeMidnightWithAReport) {
    Unlock();
    Start();
    ASSERT_EQ(Record().droneDeliveryLootTable().size(), 9u);
    data->width = 4;
    data->rewardTypesBlueprintCount = {{4, 0, 0}, {8, 1, 10}};
    EXPECT_TRUE(manager->VerifyLootTable());
    EXPECT_EQ(Record().droneDeliveryLootTable().size(), 12u);
    EXPECT_EQ(manager->currentLootTable().size(), 12u);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"DroneDeliveryReport GiftsObtained= HammersLeft=0 "
                                                   "UnopenedBoxCount=9"}));
}

// The stored items rebuild the crates' rewards: a kind still in the table,
// a kind that left it (or "empty") with the fallback, a count of 0 empty.
TEST_F(DroneDeliveryManagerTest, TheStoredItemsRebuildTheRewardsWithTheFallbackForKindsNoLongerInTheTable) {
    Unlock();
    Start();
    const struct {
        RewardItem item;
        std::string reward; // empty: an empty crate
    } rows[] = {
        {{"KeysReward", 3, 7}, "3xKeysReward"},
        {{"RemovedKind", 2, 5}, "5xCoinsReward"},
        {{"empty", 1, 4}, "4xCoinsReward"},
        {{"KeysReward", 0, 5}, ""},
        {{"RemovedKind", -1, 5}, ""},
        {{"KeysReward", 1, 0}, "1xKeysReward"},
        {{"empty", 2, 0}, ""}, // no fallback amount: empty, with an error log
        {{"KeysReward", 1, 1}, "1xKeysReward"},
        {{"KeysReward", 1, 1}, "1xKeysReward"},
    };
    std::vector<RewardItem> items;
    for (const auto& row : rows)
        items.push_back(row.item);
    Store(items);
    ASSERT_EQ(manager->currentLootTable().size(), 9u);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].item.rewardID + " " + std::to_string(rows[i].item.rewardCount));
        const auto loot = manager->GetLootAt(static_cast<int>(i));
        EXPECT_EQ(loot ? loot->ToString() : "", rows[i].reward);
    }
    EXPECT_EQ(Lines("error").size(), 1u);
}

TEST_F(DroneDeliveryManagerTest, ATableThatMayPayNothingWarnsAndEveryRewardedCratePaysTheFallback) {
    table._entries.clear();
    Unlock();
    Start();
    EXPECT_EQ(Lines("console warning"),
              (Journal{"console warning No rewards available for drone delivery, using fallback"}));
    int fallbacks = 0, empty = 0;
    for (const auto& item : Record().droneDeliveryLootTable())
        EXPECT_EQ(item.rewardID, "empty");
    for (const auto& crate : manager->currentLootTable()) {
        if (!crate) ++empty;
        else if (crate->parameters() == &coinReward) ++fallbacks;
    }
    EXPECT_EQ(empty, 3);
    EXPECT_EQ(fallbacks, 6);
}

TEST_F(DroneDeliveryManagerTest, TooFewBlueprintSlotsGiveEmptyCratesWithAnErrorLog) {
    data->rewardTypesBlueprintCount = {{2, 1, 1}};
    EXPECT_TRUE(data->TooFewRewardTypes());
    EXPECT_FALSE(data->TooManyRewardTypes());
    Unlock();
    Start();
    ASSERT_EQ(manager->currentLootTable().size(), 9u);
    EXPECT_EQ(std::count_if(manager->currentLootTable().begin(), manager->currentLootTable().end(),
                            [](const auto& crate) { return crate.has_value(); }),
              2);
    EXPECT_EQ(Lines("error").size(), 1u);
}

// Opening: one hammer spent first (the wallet's journal), the crate then
// open, its reward paid once; a second opening, an open, unknown or
// locked crate and a refused spend pay and change nothing.
TEST_F(DroneDeliveryManagerTest, ACrateOpenedTwicePaysOnceAndSpendsOneHammer) {
    Unlock();
    Start();
    Store({{"KeysReward", 3, 7},
           {"empty", 0, 0},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1},
           {"KeysReward", 1, 1}});
    int opened = 0;
    auto subscription = manager->onCrateOpened().Subscribe([&opened] { ++opened; });
    const int keysBefore = Balance(keys);
    Earn(2);
    journal.clear();

    const auto paid = manager->OpenCrate(0);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->ToString(), "3xKeysReward");
    EXPECT_FALSE(manager->OpenCrate(0).has_value());
    EXPECT_TRUE(manager->IsCrateOpen(0));
    EXPECT_EQ(Balance(keys), keysBefore + 3);
    EXPECT_EQ(Hammers(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Lines("analytics"), (Journal{"analytics spent DroneDeliveryManager CrateOpening [(1xHammers)]",
                                           "analytics earned DroneDeliveryManager [(3xKeys)]"}));

    for (const int index : {-1, 9, 42})
        EXPECT_FALSE(manager->OpenCrate(index).has_value()) << index;
    // The empty crate takes the last hammer and pays nothing; then a
    // refused spend leaves the next crate closed.
    EXPECT_FALSE(manager->OpenCrate(1).has_value());
    EXPECT_TRUE(manager->IsCrateOpen(1));
    EXPECT_EQ(Hammers(), 0);
    EXPECT_FALSE(manager->OpenCrate(2).has_value());
    EXPECT_FALSE(manager->IsCrateOpen(2));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Balance(keys), keysBefore + 3);
}

TEST_F(DroneDeliveryManagerTest, OpeningTheLastClosedCrateCompletesTheDelivery) {
    Unlock();
    Start();
    Earn(9);
    for (int i = 0; i < 8; ++i)
        manager->OpenCrate(i);
    EXPECT_FALSE(manager->droneDeliveryComplete());
    manager->OpenCrate(8);
    EXPECT_TRUE(manager->droneDeliveryComplete());
    EXPECT_EQ(Hammers(), 0);
}

TEST_F(DroneDeliveryManagerTest, HammersEarnedAfterTheTabWasSeenClearTheNoticeAndSwitchTheBadgeOn) {
    Start();
    EXPECT_TRUE(manager->newHammersSeen()) << "no hammers held at the start";
    badge.setEnabled(false);
    Earn(2);
    EXPECT_FALSE(manager->newHammersSeen());
    EXPECT_TRUE(badge.internalEnabled());
    manager->SetNewHammersSeen();
    badge.setEnabled(false);
    ASSERT_TRUE(wallet->TrySpend("test", "thing", {Eco::CurrencyItem(hammerKind.get(), 1)}));
    EXPECT_TRUE(manager->newHammersSeen()) << "spending is no new hammer";
    EXPECT_FALSE(badge.internalEnabled());
    Start();
    EXPECT_FALSE(manager->newHammersSeen()) << "hammers held at the start";
}

TEST_F(DroneDeliveryManagerTest, RequiredRunTimeGrowsByTheIncreaseAndThePerHammerIncrease) {
    Start();
    // A new asset's timing values.
    for (const auto& [hammers, seconds] : std::vector<std::pair<int, float>>{
             {-5, 0.0f}, {-1, 0.0f}, {0, 30.0f}, {1, 64.0f}, {2, 102.0f}, {3, 144.0f}, {4, 190.0f}})
        EXPECT_FLOAT_EQ(manager->GetRequiredRunTimeForHammerSpawn(hammers), seconds) << hammers;
    data->width = 4;
    data->height = 3;
    data->minimumRequiredRunTimeForHammerSpawn = 60.0f;
    data->requiredRunTimeIncrease = 30.0f;
    data->requiredRunTimeIncreasePerHammer = 10.0f;
    data->maxHammerSpawnsAtOneTime = 2;
    EXPECT_EQ(manager->crateCount(), 12);
    EXPECT_EQ(manager->gridWidth(), 4);
    EXPECT_EQ(manager->gridHeight(), 3);
    EXPECT_EQ(manager->maxHammerSpawnsAtOneTime(), 2);
    struct Row {
        int hammers;
        float seconds;
    };
    for (const Row row : {Row{-1, 0.0f}, Row{0, 60.0f}, Row{1, 100.0f}, Row{2, 150.0f}, Row{3, 210.0f}})
        EXPECT_FLOAT_EQ(manager->GetRequiredRunTimeForHammerSpawn(row.hammers), row.seconds) << row.hammers;
    EXPECT_THROW(DroneDeliveryManager(nullptr, save, wallet, clock, analytics), Engine::ArgumentNullError);
    EXPECT_THROW(DroneDeliveryManager(data, save, nullptr, clock, analytics), Engine::ArgumentNullError);
}

} // namespace
