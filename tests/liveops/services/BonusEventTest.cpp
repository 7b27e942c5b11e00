// The bonus events over a clock and settings the test sets and a real save
// game: progress and its label against the tiers, the completed notice at
// the crossing only, the record following the period (a moved start
// empties it, a moved end keeps it), claims paid once and only while
// claimable, what each counting kind adds, a claim across a restart, and
// the designer rules of the data asset.

#include "../../persistence/save/SaveTestSupport.h"
#include "FixedOnlineSettings.h"
#include "analytics/IBonusEventAnalytics.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "economy/conditions/ICondition.h"
#include "engine/base/Errors.h"
#include "liveops/events/ChangeableBonusEventSaveData.h"
#include "liveops/events/EventSettings.h"
#include "liveops/services/events/BonusEventData.h"
#include "liveops/services/events/BonusEventDataCheck.h"
#include "liveops/services/events/ClaimHideoutMissionBonusEvent.h"
#include "liveops/services/events/EarnHammersBonusEvent.h"
#include "liveops/services/events/IBonusEventRuns.h"
#include "liveops/services/events/PickupCoinsBonusEvent.h"
#include "liveops/services/events/RunDistanceBonusEvent.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/SaveGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BonusEventTests {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Persistence::Save::SaveGame;
using namespace Vellgate::LiveOps::Events;
namespace Economy = Vellgate::Economy;

const DateTime PeriodStart(2024, 3, 4, 0, 0, 0, DateTimeKind::Utc);
const TimeSpan Day = TimeSpan::FromDays(1);

class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    // One day into the fixture's seven-day period, so an event is active unless a test moves the
    // clock.
    DateTime time = PeriodStart + Day;
};

class Switch final : public Economy::Conditions::ICondition {
public:
    bool isFulfilled() const override { return on; }
    std::string ToString() const override { return "switch"; }
    bool on = true;
};

// Stands in for a currency: a payout is noted as source and amount and reported back as paid in
// full, with no wallet touched. The source is copied into a string because a string_view need not
// outlive the call.
class RecordedLoot final : public Economy::LootParameters {
public:
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        paid.emplace_back(std::string(source), loot.amount());
        return loot;
    }
    std::vector<std::pair<std::string, int>> paid;
};

// Flattens each call into one string, such as "600 Metres" for a new total or "1/250 Metres" for
// tier index 1 that needs 250, so tests can compare whole lists in order.
class RecordedAnalytics final : public Vellgate::Analytics::IBonusEventAnalytics {
public:
    void LogBonusEventProgress(const IBonusEvent&, int newTotal, std::string_view type) override {
        progress.push_back(std::to_string(newTotal) + " " + std::string(type));
    }
    void LogBonusEventRewardClaimed(const IBonusEvent&, int index, int required, std::string_view type) override {
        claims.push_back(std::to_string(index) + "/" + std::to_string(required) + " " + std::string(type));
    }
    std::vector<std::string> progress;
    std::vector<std::string> claims;
};

class NoEarnings final : public Vellgate::Analytics::ISoftCurrencyAnalytics {
public:
    void SoftCurrencyEarned(std::string_view, std::span<const Economy::CurrencyItem>) override {}
    void SoftCurrencySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override {}
};

// A wallet belongs to the save it is given, so after a restart a new one must be made over the new
// save to see the loaded amounts.
std::shared_ptr<Economy::Wallet> WalletOver(std::shared_ptr<SaveGame> save) {
    return std::make_shared<Economy::Wallet>(std::move(save), std::make_shared<NoEarnings>());
}

class FakeDistance final : public Economy::IRunDistance {
public:
    int totalDistance() const override { return metres; }
    Engine::EventView<int> totalDistanceChanged() override { return changed.view(); }
    // The distance is stored before it is published, so a handler that asks totalDistance() sees
    // the published value. Setting metres directly publishes nothing, which is how a test gives a
    // run a distance it had before it started.
    void RunTo(int to) {
        metres = to;
        changed.Publish(to);
    }
    int metres = 0;
    Engine::Event<int> changed;
};

class FakeRuns final : public IBonusEventRuns {
public:
    Engine::EventView<Economy::IRunDistance&> runStarted() override { return started.view(); }
    Engine::EventView<const BonusEventRunEnd&> runEnded() override { return ended.view(); }
    Engine::Event<Economy::IRunDistance&> started;
    Engine::Event<const BonusEventRunEnd&> ended;
};

// A bonus event with no source of its own: the test adds progress by hand.
class HandEvent final : public BonusEvent {
public:
    using BonusEvent::BonusEvent;
    void Add(int progress) { UpdateProgress(progress, true); }
};

// Supplies an event with a clock, settings, a save game and recorders that the test can change
// while the event lives. By default the period lasts seven days, the condition holds, and tiers a,
// b and c need 100, 250 and 500 and pay 10, 20 and 30.
class BonusEventTest : public SaveTestSupport::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        save = StartSave();
        data->_id = "Sprint";
        data->_title = Vellgate::Localization::StringIDKey("SprintTitle");
        data->_progressTypes = "Metres";
        data->_conditionToProgress = condition;
        data->_rewards = {Tier("a", 100, 10), Tier("b", 250, 20), Tier("c", 500, 30)};
        Schedule(PeriodStart, PeriodStart + 7 * Day);
    }
    void TearDown() override {
        // The hammer and restart tests install a static getter whose lambda holds a wallet over
        // this test's save. It is reset before the save is released, and the base fixture, whose
        // file system the save uses, is torn down last.
        Economy::CurrencyLootParameters::ResetTypeForTests();
        save.reset();
        SaveFixture::TearDown();
    }
    // Calling this again acts as a restart: the new SaveGame works on the same file system and
    // starts from what was last saved, so changes not yet saved are gone.
    std::shared_ptr<SaveGame> StartSave() {
        return std::make_shared<SaveGame>(std::make_shared<SaveTestSupport::FixedAuth>(), FileSystem(2),
                                          SaveTestSupport::JsonSerializer(),
                                          [] { return Vellgate::Persistence::Save::DataMigrations::CreateDefault(); });
    }
    BonusEventReward Tier(const std::string& id, int required, int amount) {
        BonusEventReward tier;
        tier._id = id;
        tier._progressRequired = required;
        // The loot keeps a pointer to the fixture's recorder, so payouts of different tiers land
        // in one list in the order they were made.
        tier._rewards = {Economy::Loot(&loot, amount)};
        return tier;
    }
    void Schedule(DateTime start, DateTime end) {
        // The type is written with its full name because inside the class this method's name hides
        // it. The settings are replaced as a whole, so a second call moves the period instead of
        // adding another one.
        online->settings.runDistanceBonusEvent = EventSettings(std::vector{
            ::Vellgate::LiveOps::Events::Schedule(start, std::nullopt, ScheduleRepeat::None, 0, end - start)});
    }
    // The save, settings and notice callbacks go through the fixture on each call. An event
    // already made therefore sees a new schedule or a replaced save at once, and it must not
    // outlive the fixture.
    BonusEvent::Parts Parts() {
        BonusEvent::Parts parts;
        parts.dateTimeProvider = clock;
        parts.bonusEventData = data;
        parts.saveData = [this]() -> ChangeableBonusEventSaveData& { return save->runDistanceBonusEvent(); };
        parts.settingsProvider = [this]() -> const IEventSettings* {
            // Absent settings become a null pointer; otherwise the pointer leads into the optional
            // itself, so it should be fetched anew rather than kept across a call to Schedule.
            return online->settings.runDistanceBonusEvent ? &*online->settings.runDistanceBonusEvent : nullptr;
        };
        parts.bonusEventAnalytics = analytics;
        parts.completedNotice = [this](const std::string& titleKey) { notices.push_back(titleKey); };
        return parts;
    }
    ChangeableBonusEventSaveData& Record() { return save->runDistanceBonusEvent(); }

    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    std::shared_ptr<TestSupport::FixedOnlineSettings> online = std::make_shared<TestSupport::FixedOnlineSettings>();
    std::shared_ptr<SaveGame> save;
    std::shared_ptr<Switch> condition = std::make_shared<Switch>();
    RecordedLoot loot;
    std::shared_ptr<BonusEventData> data = std::make_shared<BonusEventData>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::vector<std::string> notices;
};

TEST_F(BonusEventTest, ProgressAndLabelFollowTheTiersAndTheNoticeComesOnceAtTheCrossing) {
    HandEvent event(Parts());
    EXPECT_EQ(event.maxProgress(), 500);
    struct Step {
        int add;
        float progress;
        const char* label;
        int notices;
    };
    // The totals run 0, 499, 500, 520, 600. The fraction is total / 500 and may pass 1, as 520 /
    // 500 = 1.04, while the label stops at 500/500. The notice column is a running count: it goes
    // to 1 on reaching 500 and stays there.
    const Step steps[] = {
        {0, 0.0f, "0/500", 0},    {499, 0.998f, "499/500", 0}, // one short of the last tier
        {1, 1.0f, "500/500", 1},  {20, 1.04f, "500/500", 1},   // past it: no second notice
        {80, 1.2f, "500/500", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        event.Add(step.add);
        EXPECT_FLOAT_EQ(event.GetProgress(), step.progress);
        EXPECT_EQ(event.GetProgressLabelText(), step.label);
        EXPECT_EQ(notices.size(), static_cast<std::size_t>(step.notices));
    }
    EXPECT_EQ(notices.front(), "SprintTitle");
    // Analytics receives the uncapped total, 600, unlike the label.
    EXPECT_EQ(analytics->progress.back(), "600 Metres");
    // A try block is used instead of EXPECT_THROW because the message is checked too; reaching the
    // line after the call means nothing was thrown.
    try {
        (void)event.GetRewardState("nope");
        ADD_FAILURE() << "an unknown id is an error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "No reward was found with id nope");
    }
}

// The period includes its start and excludes its end: 50 added one second early is dropped, 50 at
// the start counts, and 50 exactly seven days later is dropped. With the condition off, progress
// is dropped too, not kept for later.
TEST_F(BonusEventTest, ProgressCountsOnlyInsideTheActivePeriodAndWhileTheConditionHolds) {
    HandEvent event(Parts());
    clock->time = PeriodStart - TimeSpan::FromSeconds(1);
    event.Add(50);
    EXPECT_EQ(Record().progressInPeriod(), 0) << "before the period";
    clock->time = PeriodStart;
    event.Add(50);
    EXPECT_EQ(Record().progressInPeriod(), 50) << "at its start";
    condition->on = false;
    event.Add(50);
    EXPECT_EQ(Record().progressInPeriod(), 50) << "condition off";
    condition->on = true;
    clock->time = PeriodStart + 7 * Day;
    event.Add(50);
    EXPECT_EQ(Record().progressInPeriod(), 50) << "at its end";
    EXPECT_FLOAT_EQ(event.GetProgress(), 0.1f) << "the last period's record stays visible";
}

TEST_F(BonusEventTest, AMovedStartEmptiesTheRecordAndAMovedEndKeepsIt) {
    HandEvent event(Parts());
    // 300 passes tiers a and b, so a can be claimed and its state tells a kept record from an
    // emptied one.
    event.Add(300);
    event.ClaimReward(data->_rewards[0]);
    Schedule(PeriodStart, PeriodStart + 9 * Day);
    EXPECT_EQ(event.GetRewardState("a"), BonusEventRewardState::Completed) << "moved end";
    EXPECT_EQ(event.GetProgressLabelText(), "300/500");
    // No progress is added after the move: asking for the state is enough to make the event notice
    // the new start. With progress back at 0 and the claim gone, tier a is Locked again, not
    // Claimable.
    Schedule(PeriodStart + TimeSpan::FromHours(1), PeriodStart + 9 * Day);
    EXPECT_EQ(event.GetRewardState("a"), BonusEventRewardState::Locked) << "moved start";
    EXPECT_EQ(event.GetProgressLabelText(), "0/500");
    // The record now carries the new start, which is what the next comparison with the schedule
    // goes by; its UTC kind must survive as well.
    EXPECT_EQ(Record().periodStartOnLastSave(), PeriodStart + TimeSpan::FromHours(1));
    EXPECT_EQ(Record().periodStartOnLastSave()->kind(), DateTimeKind::Utc);
}

TEST_F(BonusEventTest, AClaimPaysAClaimableTierOnceAndNothingElse) {
    HandEvent event(Parts());
    // 260 reaches a at 100 and b at 250 but not c at 500.
    event.Add(260);
    struct Claim {
        const char* why;
        std::size_t tier;
        std::size_t paidAfter;
    };
    // The last column is the total number of payouts so far, so a refused claim leaves it
    // unchanged. Tier b is claimed before a, which shows that lower tiers need not be claimed
    // first.
    const Claim claims[] = {
        {"claimable", 1, 1},
        {"claimed already", 1, 1},
        {"not reached", 2, 1},
        {"the lower tier, in any order", 0, 2},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.why);
        event.ClaimReward(data->_rewards[claim.tier]);
        EXPECT_EQ(loot.paid.size(), claim.paidAfter);
    }
    EXPECT_EQ(loot.paid[0], std::make_pair(std::string("Bonus Event: Sprint"), 20));
    EXPECT_EQ(loot.paid[1], std::make_pair(std::string("Bonus Event: Sprint"), 10));
    EXPECT_EQ(analytics->claims, (std::vector<std::string>{"1/250 Metres", "0/100 Metres"}));
    EXPECT_EQ(event.GetRewardState("b"), BonusEventRewardState::Completed);
    EXPECT_EQ(event.GetRewardState("c"), BonusEventRewardState::Locked);

    // A popup left open across a moved start offers the old tier: the new
    // period has not reached it, so it pays nothing.
    event.Add(300);
    // The total was 560, enough for c in the old period. The clock stands exactly at the new
    // start, so the new period is already active and the refusal comes from its empty record, not
    // from an inactive event.
    Schedule(PeriodStart + Day, PeriodStart + 8 * Day);
    event.ClaimReward(data->_rewards[2]);
    EXPECT_EQ(loot.paid.size(), 2u);
    EXPECT_EQ(event.GetRewardState("c"), BonusEventRewardState::Locked);
}

TEST_F(BonusEventTest, EachKindCountsItsOwnSource) {
    auto runs = std::make_shared<FakeRuns>();
    PickupCoinsBonusEvent coins(Parts(), runs);
    struct End {
        const char* name;
        BonusEventRunEnd end;
        int added;
    };
    // The braces hold, in order, whether the run was quit, whether a challenge was completed,
    // whether it was a normal run, and the coins. Coins count when the run was not quit and was
    // either normal or a completed challenge.
    const End ends[] = {
        {"a quit normal run", {true, false, true, 40}, 0},
        {"a normal run that ended", {false, false, true, 40}, 40},
        {"a completed challenge run", {false, true, false, 25}, 25},
        {"an uncompleted challenge run", {false, false, false, 25}, 0},
        {"a quit completed challenge run", {true, true, false, 25}, 0},
    };
    for (const End& row : ends) {
        SCOPED_TRACE(row.name);
        // The rows add to one record, so each is judged by the difference it makes rather than by
        // the total.
        const int before = Record().progressInPeriod();
        runs->ended.Publish(row.end);
        EXPECT_EQ(Record().progressInPeriod() - before, row.added);
    }

    Engine::Event<> claimed;
    // This event writes to the same record as the coins event, hence the fresh starting value.
    // Each published claim is worth 1, so two give 2.
    ClaimHideoutMissionBonusEvent missions(Parts(), claimed.view());
    const int before = Record().progressInPeriod();
    claimed.Publish();
    claimed.Publish();
    EXPECT_EQ(Record().progressInPeriod() - before, 2);
}

TEST_F(BonusEventTest, RunDistanceCountsNewDistanceInsideThePeriodOnly) {
    auto runs = std::make_shared<FakeRuns>();
    RunDistanceBonusEvent event(Parts(), runs);
    FakeDistance run;

    // A run that starts before the period and ends inside it.
    clock->time = PeriodStart - TimeSpan::FromMinutes(1);
    runs->started.Publish(run);
    // These 120 metres lie before the period and add nothing, but they still move the mark from
    // which the next distance is measured. At 200 the gain is 80, at 350 another 150, together
    // 230.
    run.RunTo(120);
    clock->time = PeriodStart;
    run.RunTo(200);
    run.RunTo(350);
    runs->ended.Publish(BonusEventRunEnd{});
    EXPECT_EQ(Record().progressInPeriod(), 230) << "only what was run after the period began";
    EXPECT_EQ(analytics->progress, (std::vector<std::string>{"230 Metres"})) << "one report per run";

    // A resumed run that shows its saved distance counts only new metres.
    FakeDistance resumed;
    // Set without publishing, so the event has to read the starting distance from the run itself
    // when it starts. From 900 to 950 adds 50, and 230 + 50 = 280.
    resumed.metres = 900;
    runs->started.Publish(resumed);
    resumed.RunTo(950);
    // The run is marked as quit and its metres still count, unlike the coins of a quit run.
    runs->ended.Publish(BonusEventRunEnd{true});
    EXPECT_EQ(Record().progressInPeriod(), 280);
    run.RunTo(5000);
    EXPECT_EQ(Record().progressInPeriod(), 280) << "an ended run is no longer followed";
}

TEST_F(BonusEventTest, HammersPaidByTheEventsOwnTierCountForTheSameEvent) {
    Economy::HammerParameters hammers;
    Economy::CurrencyLootParameters hammerLoot;
    hammerLoot._currencyType = &hammers;
    auto wallet = WalletOver(save);
    // The hammer loot pays into the wallet this getter returns. It must be the same wallet the
    // event is given, or the tier's hammers would not be noticed as earned.
    Economy::CurrencyLootParameters::InitializeType([wallet] { return wallet; });
    data->_rewards = {Tier("a", 5, 1), Tier("b", 10, 1)};
    data->_rewards[0]._rewards = {Economy::Loot(&hammerLoot, 4)};
    EarnHammersBonusEvent event(Parts(), wallet);
    Economy::CoinParameters coins;
    wallet->Earn("test", {Economy::CurrencyItem(&coins, 50)});
    EXPECT_EQ(Record().progressInPeriod(), 0) << "coins are not hammers";
    wallet->Earn("test", {Economy::CurrencyItem(&hammers, 6)});
    EXPECT_EQ(Record().progressInPeriod(), 6);
    // With 6 hammers tier a, which needs 5, can be claimed. Its 4 hammers reach the event through
    // the wallet before ClaimReward returns, so the record changes during the claim: 6 + 4 = 10,
    // which is just enough for tier b.
    event.ClaimReward(data->_rewards[0]);
    EXPECT_EQ(Record().progressInPeriod(), 10) << "the tier's 4 hammers";
    EXPECT_EQ(event.GetRewardState("b"), BonusEventRewardState::Claimable);
}

TEST_F(BonusEventTest, AClaimSurvivesARestartPaidAndMarkedOrNeither) {
    Economy::HammerParameters hammers;
    Economy::CurrencyLootParameters hammerLoot;
    hammerLoot._currencyType = &hammers;
    data->_rewards[0]._rewards = {Economy::Loot(&hammerLoot, 4)};
    // Payout and claim mark live in the same save, so a restart must keep both or lose both. One
    // row saves after the claim; the other drops the save game with the claim still unsaved.
    for (const bool savedAfterClaim : {true, false}) {
        SCOPED_TRACE(savedAfterClaim ? "saved after the claim" : "killed before the next save");
        save = StartSave();
        auto wallet = WalletOver(save);
        Economy::CurrencyLootParameters::InitializeType([wallet] { return wallet; });
        // Read anew for each row, because the hammers paid and saved in the first row are still
        // there in the second.
        const int before = wallet->GetCurrencyAmount(hammers);
        {
            HandEvent event(Parts());
            event.Add(100);
            // Progress is on disk before the claim, so in the killed row only the claim and its
            // payout are lost.
            ASSERT_TRUE(save->Save());
            event.ClaimReward(data->_rewards[0]);
            EXPECT_EQ(wallet->GetCurrencyAmount(hammers), before + 4);
            if (savedAfterClaim) {
                ASSERT_TRUE(save->Save());
            }
        }
        save = StartSave();
        // The static getter still returns the previous wallet. That does no harm here, since
        // nothing is paid out between this restart and the next row, which sets it again.
        wallet = WalletOver(save);
        HandEvent event(Parts());
        const bool marked = event.GetRewardState("a") == BonusEventRewardState::Completed;
        EXPECT_EQ(marked, savedAfterClaim);
        EXPECT_EQ(wallet->GetCurrencyAmount(hammers), before + (marked ? 4 : 0)) << "paid exactly when marked";
        // The next row claims the same tier again.
        Record().ResetClaimedRewards();
        // The next row begins with StartSave, so the cleared claim must be on disk or the tier
        // would load as claimed and pay nothing.
        ASSERT_TRUE(save->Save());
    }
}

TEST_F(BonusEventTest, ALoadedRecordWithAnUnknownClaimedIdKeepsEverythingElse) {
    {
        HandEvent event(Parts());
        event.Add(260);
        event.ClaimReward(data->_rewards[0]);
        // The record accepts an id without comparing it with the asset's tiers, so it can hold a
        // claim for a tier the asset does not have.
        ASSERT_TRUE(Record().TrySetRewardClaimed("a-tier-since-removed"));
        ASSERT_TRUE(save->Save());
    }
    save = StartSave();
    HandEvent event(Parts());
    // The unknown id must not disturb the rest of the loaded record: the total of 260 is kept, a
    // stays claimed, b can be claimed and c is still out of reach.
    EXPECT_EQ(event.GetProgressLabelText(), "260/500");
    EXPECT_EQ(event.GetRewardState("a"), BonusEventRewardState::Completed);
    EXPECT_EQ(event.GetRewardState("b"), BonusEventRewardState::Claimable);
    EXPECT_EQ(event.GetRewardState("c"), BonusEventRewardState::Locked);
}

TEST_F(BonusEventTest, AnAssetWithoutTiersCannotBeMade) {
    data->_rewards.clear();
    // The braces matter: with parentheses this statement would declare a function named Parts
    // instead of making an event, and nothing would be thrown.
    EXPECT_THROW(HandEvent{Parts()}, Engine::InvalidOperationError);
}

TEST(BonusEventDataCheckTest, SevenTiersWithDistinctIdsAndACondition) {
    // Requirements rise 1, 2, 3 and so on with the position, so a row differs from the good one
    // just in its ids, their number or the condition.
    const auto tiers = [](std::vector<std::string> ids) {
        std::vector<BonusEventReward> made;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            BonusEventReward tier;
            tier._id = ids[i];
            tier._progressRequired = static_cast<int>(i + 1);
            made.push_back(tier);
        }
        return made;
    };
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool condition;
        std::vector<std::string> problems;
    };
    // The whole problem list is compared, so an extra message fails a row as much as a missing
    // one. For a repeated id the later tier is reported: the second "3" stands at index 6.
    const std::vector<Case> cases = {
        {"seven distinct tiers", {"1", "2", "3", "4", "5", "6", "7"}, true, {}},
        {"six tiers", {"1", "2", "3", "4", "5", "6"}, true, {"_rewards: there must be exactly 7 tiers, found 6"}},
        {"eight tiers",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         true,
         {"_rewards: there must be exactly 7 tiers, found 8"}},
        {"a tier id twice",
         {"1", "2", "3", "4", "5", "6", "3"},
         true,
         {"_rewards[6]._id: the id 3 is used by another tier"}},
        {"no condition",
         {"1", "2", "3", "4", "5", "6", "7"},
         false,
         {"_conditionToProgress: no condition to progress is set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusEventData data;
        data._rewards = tiers(c.ids);
        if (c.condition) data._conditionToProgress = std::make_shared<Switch>();
        EXPECT_EQ(BonusEventDataCheck::Problems(data), c.problems);
    }
}

} // namespace BonusEventTests
