// The live-operations analytics as the event analytics SDK receives them:
// the challenge modes' common parameters and end-of-run events, the
// season pass's order, the daily reports and the leaderboard.

#include "AnalyticsJournal.h"
#include "analytics/DailyMenuAnalytics.h"
#include "analytics/EventHubAnalytics.h"
#include "analytics/GoldRushChallengeAnalytics.h"
#include "analytics/HackBallChallengeAnalytics.h"
#include "analytics/SeasonPassAnalytics.h"
#include "analytics/SinglePlayerLeaderboardAnalytics.h"
#include "analytics/TimeTrialChallengeEventAnalytics.h"
#include "core/util/TimePeriod.h"
#include "economy/records/CurrencyItem.h"
#include "interactables/IHackBallRunData.h"
#include "liveops/events/IChallengeEventGoalOf.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "liveops/events/IMedal.h"
#include "liveops/events/ITimedChallengeEvent.h"
#include "online/IDateTimeProvider.h"

#include <gtest/gtest.h>

namespace Vellgate::Analytics {
namespace {

using TestSupport::LoggedEvent;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The tests read the time from here, so day counts and weekdays do not depend on when they run.
class Clock final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override { return now; }
    // Half past midnight separates whole days from calendar days: 23 hours earlier is already the
    // previous date, yet the expected ChallengeDay is still 0.
    Engine::DateTime now{2026, 12, 28, 0, 30, 0, Engine::DateTimeKind::Utc}; // a Monday
};

// Of these values only the id reaches the expected events, as the Medal parameter; the rest fill
// in the interface.
class Medal final : public LiveOps::Events::IMedal {
public:
    const std::string& id() const override { return _id; }
    const std::string& displayNameKey() const override { return _id; }
    int tier() const override { return 2; }
    const std::string& sprite() const override { return _id; }
    Economy::LootParameters* celebrationLoot() const override { return nullptr; }
    bool IsBetterThan(const IMedal*) const override { return true; }

private:
    // Three methods return a reference to this text, so it has to be a member that lives as long
    // as the medal.
    std::string _id = "Silver";
};

// A challenge event with a chosen period and medal.
template <class T, class Base>
class Challenge final : public Base {
public:
    // The lookup in the bought-attempt test knows the challenge by this same id.
    std::string id() const override { return "challenge_1"; }
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return period; }
    std::string challengeType() const override { return "GoldRush"; }
    std::string newAttemptsReminderKey() const override { return {}; }
    int freeAttemptsAmount() const override { return 1; }
    int attemptsMadeToday() const override { return 0; }
    Engine::DateTime nextAttemptsRefresh() const override { return {}; }
    std::vector<const LiveOps::Events::IChallengeEventGoal*> GetGoals() const override { return {}; }
    const LiveOps::Events::IChallengeEventGoalOf<T>* GetNextGoal() const override { return nullptr; }
    std::optional<std::string> GetPersonalBest() const override { return std::nullopt; }
    const LiveOps::Events::IMedal* GetEarnedMedal() const override { return medal; }
    std::vector<Economy::CurrencyItem> GetAttemptCost() const override { return {}; }
    float GetProgress() const override { return 0; }
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return nullptr; }
    bool showPlayAttemptsImpact() const override { return false; }
    void MarkAttemptsImpactPlayed() override {}
    void UpdateEventData() override {}
    void IncrementAttempts() override {}
    std::string challengeNameKey() const override { return {}; }
    bool attemptsFullyRegained() const override { return false; }
    bool RecordAttempt(T) override { return false; }
    std::vector<const LiveOps::Events::IChallengeEventGoalOf<T>*> GetTypedGoals() const override { return {}; }
    const LiveOps::Events::IChallengeEventGoalOf<T>* GetGoalForValue(T) const override { return nullptr; }
    std::string FormatValue(T) const override { return {}; }
    float GetProgress(T, T, T) const override { return 0; }
    bool IsBetter(T, T) const override { return false; }
    bool TryGetPersonalBest(T&) const override { return false; }

    // Left empty, the common parameters fall back to a ChallengeDay of -1 and a start date of N/A.
    std::optional<Core::Util::TimePeriod> period;
    // The medal is not owned and must outlive its use here. Null is reported as None.
    const LiveOps::Events::IMedal* medal = nullptr;
};
using CountChallenge = Challenge<int, LiveOps::Events::ICountChallengeEvent>;
using TimedChallenge = Challenge<float, LiveOps::Events::ITimedChallengeEvent>;

// The area is the same for whatever event is passed in. An empty ChallengeArea in an expected
// event therefore shows that this function's answer was not used.
ChallengeEventsAnalyticsBase::AreaName Docks() {
    return [](const LiveOps::Events::IChallengeEvent&) { return std::string("Docks"); };
}

class LiveOpsAnalyticsTest : public ::testing::Test {
protected:
    // The event SDK is started before a test body runs, so the events of the first call are
    // already received.
    LiveOpsAnalyticsTest() { sdks.StartEventSdk(); }
    std::vector<LoggedEvent> Events() const { return sdks.EventSdkEvents(); }

    TestSupport::AnalyticsJournal sdks;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
};

// Elapsed time is cut down to whole days: 36 hours is a day and a half and gives 1, 23 hours gives
// 0, and exactly 24 hours gives 1.
TEST_F(LiveOpsAnalyticsTest, TheChallengeDayCountsWholeDaysSinceThePeriodStartedAndMinusOneWithoutOne) {
    GoldRushChallengeAnalytics analytics(clock, Docks());
    CountChallenge challenge;
    Medal silver;
    const struct {
        // Without a value the challenge gets no period at all, which is the case that expects -1
        // and N/A.
        std::optional<double> hoursAgo;
        const LiveOps::Events::IMedal* medal;
        // Only as many leading parameters as a row lists are compared. The 24-hour row lists two,
        // so its area, weekday and medal go unchecked.
        Pairs common;
    } rows[] = {
        {36.0,
         &silver,
         {{"ChallengeDay", "1"},
          {"ChallengeEventStartDate", "2026-12-26 12:30:00"},
          {"ChallengeArea", "Docks"},
          {"LocalWeekday", "Monday"},
          {"Medal", "Silver"}}},
        {23.0,
         nullptr,
         {{"ChallengeDay", "0"},
          {"ChallengeEventStartDate", "2026-12-27 01:30:00"},
          {"ChallengeArea", "Docks"},
          {"LocalWeekday", "Monday"},
          {"Medal", "None"}}},
        {24.0, nullptr, {{"ChallengeDay", "1"}, {"ChallengeEventStartDate", "2026-12-27 00:30:00"}}},
        {std::nullopt,
         nullptr,
         {{"ChallengeDay", "-1"},
          {"ChallengeEventStartDate", "N/A"},
          {"ChallengeArea", "Docks"},
          {"LocalWeekday", "Monday"},
          {"Medal", "None"}}},
    };
    for (const auto& row : rows) {
        // Each row logs one event, and clearing the journal keeps that event at index 0.
        sdks.journal.Clear();
        // The challenge is shared by all rows, so the period is cleared first; otherwise the last
        // row would keep the one from the row before.
        challenge.period.reset();
        if (row.hoursAgo)
            challenge.period = Core::Util::TimePeriod(clock->now - Engine::TimeSpan::FromHours(*row.hoursAgo));
        challenge.medal = row.medal;
        // The run's own values are the same in every row and are left to the next test, as only
        // the head of the event is compared here.
        analytics.LogGoldRushEndOfRun(challenge, 340, true, "2");
        const std::vector<LoggedEvent> events = Events();
        ASSERT_EQ(events.size(), 1u);
        // The common parameters are taken from the front of the event, which must hold at least as
        // many as the row lists.
        const Pairs head(events[0].parameters.begin(), events[0].parameters.begin() + row.common.size());
        EXPECT_EQ(head, row.common);
    }
}

TEST_F(LiveOpsAnalyticsTest, EachChallengeModeEndsItsRunWithItsOwnParameters) {
    // Neither challenge is given a period or a medal, since this test looks only at what follows
    // the common parameters.
    CountChallenge count;
    TimedChallenge timed;
    TimeTrialChallengeEventAnalytics timeTrial(clock, Docks());
    GoldRushChallengeAnalytics goldRush(clock, Docks());
    HackBallChallengeAnalytics hackBall(clock, Docks());
    // Ids out of their text order: the values keep the order they were first added in.
    hackBall.hackBallRunData()->AddHackBallState("c7", Interactables::HackBallBallStates::PickedUp);
    // Each state is written as a number: picked up is 1, missed is 0 and could not pick up is -1.
    // In the order added, c7, a2 and b9 give 1;0;-1.
    hackBall.hackBallRunData()->AddHackBallState("a2", Interactables::HackBallBallStates::Missed);
    hackBall.hackBallRunData()->AddHackBallState("b9", Interactables::HackBallBallStates::CouldNotPickup);
    // The total is counted by this call and not from the states. One ball was also added above as
    // PickedUp, yet the expected total is 1, not 2.
    hackBall.hackBallRunData()->AddHackBallPickedUp();
    hackBall.hackBallRunData()->AddScreenPoints("m2", -1);
    hackBall.hackBallRunData()->AddScreenPoints("m1", -1);
    // The update replaces the value in its old place: m2 was added first with -1, so the points
    // read 10;-1. Adding to it would have given 9.
    hackBall.hackBallRunData()->UpdateScreenPoints("m2", 10);

    // Seconds are reported as whole milliseconds, so 12.5 becomes 12500.
    timeTrial.LogEndOfRun(timed, 12.5f, 3, true);
    timeTrial.LogEndOfRun(timed, 0.0625f, 0, false); // 62.5 ms exactly: the half goes to the even 62
    // Both this time and the one before are exact in binary, so they are true halves, and they
    // round in opposite directions: 62.5 down and 187.5 up.
    timeTrial.LogEndOfRun(timed, 0.1875f, 1, true);  // 187.5 ms: to the even 188
    // The coins go into one of two parameters and the other holds -1. A success puts 340 under
    // completed and adds the exit to the state, as Success - Exit 2.
    goldRush.LogGoldRushEndOfRun(count, 340, true, "2");
    // A failed run is the mirror image: 120 stands under failed, -1 under completed, and no exit
    // is named.
    goldRush.LogGoldRushEndOfRun(count, 120, false, "");
    // TotalPoints comes from this argument: 50 is expected although the recorded points are 10 and
    // -1.
    hackBall.LogHackBallEndOfRun(count, 50, false);

    const struct {
        const char* event;
        // Only the parameters after the five common ones are listed.
        Pairs tail;
    } expected[] = {
        {"TimeTrialChallenge",
         {{"TimeSpentInMs", "12500"}, {"SpeedTokensPickedUp", "3"}, {"CompletionState", "Success"}}},
        {"TimeTrialChallenge", {{"TimeSpentInMs", "62"}, {"SpeedTokensPickedUp", "0"}, {"CompletionState", "Failed"}}},
        {"TimeTrialChallenge",
         {{"TimeSpentInMs", "188"}, {"SpeedTokensPickedUp", "1"}, {"CompletionState", "Success"}}},
        {"GoldRushChallenge",
         {{"CoinsPickedUpCompleted", "340"}, {"CoinsPickedUpFailed", "-1"}, {"CompletionState", "Success - Exit 2"}}},
        {"GoldRushChallenge",
         {{"CoinsPickedUpCompleted", "-1"}, {"CoinsPickedUpFailed", "120"}, {"CompletionState", "Failed"}}},
        {"HackAttackChallenge",
         {{"TotalPoints", "50"},
          {"TotalBallsPickedUp", "1"},
          {"BallsPickedUp", "1;0;-1"},
          {"Points", "10;-1"},
          {"CompletionState", "Failed"}}},
    };
    const std::vector<LoggedEvent> events = Events();
    // The sizes are asserted equal because one index runs through both lists.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].eventId, expected[i].event);
        // The slice below starts five entries in, so a shorter event must end the test before
        // that.
        ASSERT_GE(events[i].parameters.size(), 5u);
        EXPECT_EQ(events[i].parameters[0].first, "ChallengeDay") << "the common parameters come first";
        EXPECT_EQ(Pairs(events[i].parameters.begin() + 5, events[i].parameters.end()), expected[i].tail);
    }
}

TEST_F(LiveOpsAnalyticsTest, TheHackBallRecordIsMadeNewAsEachRunIsCreated) {
    // A minimal source of the run-creating signal, which lets the test decide when a new run
    // begins.
    struct RunCreation final : IRunCreation {
        Engine::Event<> creating;
        Engine::EventView<> creatingRun() override { return creating.view(); }
    };
    auto runs = std::make_shared<RunCreation>();
    CountChallenge count;
    HackBallChallengeAnalytics hackBall(clock, Docks(), runs);
    // The record is filled in first, so that anything carried over into the next run would show up
    // in the totals or the lists.
    hackBall.hackBallRunData()->AddHackBallState("b1", Interactables::HackBallBallStates::PickedUp);
    hackBall.hackBallRunData()->AddHackBallPickedUp();
    hackBall.hackBallRunData()->AddScreenPoints("m1", 20);

    // The signal comes after the record is filled and before the end of run is logged; that order
    // is what the test depends on.
    runs->creating.Publish(); // the next run, whatever its mode
    hackBall.LogHackBallEndOfRun(count, 0, false);
    const std::vector<LoggedEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    // A record with nothing in it gives a total of 0 and empty texts for the two lists, with all
    // five keys still present.
    EXPECT_EQ(Pairs(events[0].parameters.begin() + 5, events[0].parameters.end()),
              (Pairs{{"TotalPoints", "0"},
                     {"TotalBallsPickedUp", "0"},
                     {"BallsPickedUp", ""},
                     {"Points", ""},
                     {"CompletionState", "Failed"}}));
}

TEST_F(LiveOpsAnalyticsTest, SeasonPassEventsAreSentInCallOrderWithTheMultiplierInTwoDecimals) {
    using LiveOps::Progression::SeasonPassTierKind;
    SeasonPassAnalytics analytics;
    analytics.LogTierCompleted(false, 4, SeasonPassTierKind::Pass, "s1");
    analytics.LogTierCompleted(false, 5, SeasonPassTierKind::Bank, "s1");
    // The multiplier has a fixed two decimals, so 1.5 is expected as 1.50 with its closing zero.
    analytics.LogXpEarned(1.5f, 300, "Run", "s1");
    const std::vector<LoggedEvent> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].parameters,
              (Pairs{{"HasGoldPass", "False"}, {"Tier", "4"}, {"TierKind", "Pass"}, {"SeasonID", "s1"}}));
    // Parameter 1 is the tier. The value 5 shows that the second call follows the first in the
    // journal.
    EXPECT_EQ(events[1].parameters[1], (std::pair<std::string, std::string>{"Tier", "5"}));
    EXPECT_EQ(events[2],
              (LoggedEvent{"SeasonXpEarned",
                           {{"XPMultiplier", "1.50"}, {"XPEarned", "300"}, {"XPSource", "Run"}, {"SeasonID", "s1"}}}));
}

TEST_F(LiveOpsAnalyticsTest, DailyReportsWriteTheirFixedWordsForMissingValues) {
    DailyMenuAnalytics analytics;
    // Ids are joined by semicolons and an empty list is written as n/a. CompletedCount counts only
    // the completed ids, so this call gives 2 and the next gives 0.
    analytics.LogDailyGoalsReport({"g1", "g2"}, {});
    analytics.LogDailyGoalsReport({}, {"g3"});
    // With both lists empty no event is sent, which is why four calls lead to three expected
    // events.
    analytics.LogDailyGoalsReport({}, {}); // nothing
    // Flags and gifts are matched by position. Box 0 is open and gives 5xCoins, box 2 is open
    // without a gift and gives EmptyReward. Box 1 is closed, so it adds nothing to the gifts and
    // is counted as the one unopened box.
    analytics.LogDroneDeliveryReport({true, false, true}, {std::string("5xCoins"), std::nullopt, std::nullopt}, 2);
    EXPECT_EQ(Events(),
              (std::vector<LoggedEvent>{
                  {"DailyGoalsReport", {{"CompletedIDs", "g1;g2"}, {"IncompleteIDs", "n/a"}, {"CompletedCount", "2"}}},
                  {"DailyGoalsReport", {{"CompletedIDs", "n/a"}, {"IncompleteIDs", "g3"}, {"CompletedCount", "0"}}},
                  {"DroneDeliveryReport",
                   {{"GiftsObtained", "5xCoins;EmptyReward"}, {"HammersLeft", "2"}, {"UnopenedBoxCount", "1"}}}}));
}

TEST_F(LiveOpsAnalyticsTest, TheFirstNewRankHasNoOldRank) {
    SinglePlayerLeaderboardAnalytics analytics;
    analytics.LogNewHighscore(100, 900);
    // A missing old rank is written as No Rank, while the old score is still reported as given.
    analytics.LogNewRank(100, 900, std::nullopt, "rank_1");
    analytics.LogNewRank(100, 900, std::string_view("rank_1"), "rank_2");
    EXPECT_EQ(Events(),
              (std::vector<LoggedEvent>{
                  {"NewHighScore", {{"OldScore", "100"}, {"NewScore", "900"}}},
                  {"NewLeaderboardRank",
                   {{"OldScore", "100"}, {"OldRank", "No Rank"}, {"NewScore", "900"}, {"NewRank", "rank_1"}}},
                  {"NewLeaderboardRank",
                   {{"OldScore", "100"}, {"OldRank", "rank_1"}, {"NewScore", "900"}, {"NewRank", "rank_2"}}}}));
}

TEST_F(LiveOpsAnalyticsTest, ABoughtAttemptCarriesItsEventsDayStartAndAreaAndNoneForAnUnknownEvent) {
    CountChallenge challenge;
    // 36 hours back from Monday 00:30 is Saturday 12:30, which gives the start date 2026-12-26
    // 12:30:00 and day 1.
    challenge.period = Core::Util::TimePeriod(clock->now - Engine::TimeSpan::FromHours(36));
    // The third argument looks an event up by its id and answers null for an unknown one. It
    // refers to the local challenge, which must outlive the analytics.
    EventHubAnalytics analytics(
        clock, Docks(), [&challenge](std::string_view id) { return id == "challenge_1" ? &challenge : nullptr; });
    // The last argument picks the item name: true gives AttemptEnergyCombo and false gives
    // Attempt.
    analytics.LogChallengeAttemptPurchased("GoldRush", "challenge_1", true);
    // The id finds no event, so day, start date and area take their fallbacks. Type and name are
    // still sent as passed in, and the weekday is still Monday because it does not need the event.
    analytics.LogChallengeAttemptPurchased("GoldRush", "gone", false);
    EXPECT_EQ(Events(), (std::vector<LoggedEvent>{{"ChallengeAttemptPurchased",
                                                   {{"ChallengeDay", "1"},
                                                    {"ChallengeType", "GoldRush"},
                                                    {"ChallengeName", "challenge_1"},
                                                    {"ChallengeEventStartDate", "2026-12-26 12:30:00"},
                                                    {"ChallengeArea", "Docks"},
                                                    {"LocalWeekday", "Monday"},
                                                    {"Item", "AttemptEnergyCombo"}}},
                                                  {"ChallengeAttemptPurchased",
                                                   {{"ChallengeDay", "-1"},
                                                    {"ChallengeType", "GoldRush"},
                                                    {"ChallengeName", "gone"},
                                                    {"ChallengeEventStartDate", "N/A"},
                                                    {"ChallengeArea", ""},
                                                    {"LocalWeekday", "Monday"},
                                                    {"Item", "Attempt"}}}}));
}

} // namespace
} // namespace Vellgate::Analytics
