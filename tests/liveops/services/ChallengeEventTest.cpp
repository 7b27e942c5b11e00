// The generic challenge event over a clock, a settings record and a saved
// record the test holds: the price of each attempt of a UTC day, the day
// boundary whatever the device's time zone, the refill flag, the personal
// best of a period, the goals' medals and progress, the goal texts and the
// designer rules of the data.

#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/ChallengeEventUtility.h"
#include "liveops/events/EventSettings.h"
#include "liveops/services/events/ChallengeEventDataCheck.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimedChallengeEvent.h"
#include "online/IDateTimeProvider.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Util::TimePeriod;
using Vellgate::Economy::CurrencyItem;
using namespace Vellgate::LiveOps::Events;

constexpr int Max = std::numeric_limits<int>::max();
const TimeSpan Week = TimeSpan::FromDays(7);
// Periods of a week from Friday 2024-03-01 on.
const DateTime FirstPeriod(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// Only the UTC time is set here. A test that needs a device zone sets the process-wide one through
// Engine::TimeZone.
class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    // Inside the first weekly period, which runs from 1 to 8 March, so events are active unless a
    // test moves the clock.
    DateTime time = Utc(2024, 3, 6, 12);
};

// Supplies the type name and game mode that both kinds of event need, and inherits the
// constructors so that the tests pass the real arguments. The game mode is null because no run is
// started here.
template <class TBase>
class TestEvent final : public TBase {
public:
    using TBase::TBase;
    std::string challengeType() const override { return "Test"; }
    std::shared_ptr<Vellgate::Run::ChallengeGameMode> gameMode() override { return nullptr; }
};

template <class TGoal, class T>
TGoal Goal(const Medal* medal, T value) {
    TGoal goal;
    // The field takes a non-const pointer, while the case tables hold const ones. The goal only
    // points at the medal, so the medal has to outlive it.
    goal._medal = const_cast<Medal*>(medal);
    goal._value = value;
    return goal;
}

class ChallengeEventTest : public ::testing::Test {
protected:
    // Both data objects share the medals and the currency. Counts rise through 100, 250 and 500;
    // times fall from the worst value 600 through 300 to 180, so the two events cover both
    // directions of comparison.
    ChallengeEventTest() {
        for (int i = 0; i < 3; ++i) {
            medals[i]._id = "m" + std::to_string(i + 1);
            medals[i]._tier = i + 1;
        }
        countData->_id = "count";
        countData->_runCostCurrency = &keys;
        countData->_goals =
            std::vector{Goal<CountChallengeEventGoal>(&medals[0], 100), Goal<CountChallengeEventGoal>(&medals[1], 250),
                        Goal<CountChallengeEventGoal>(&medals[2], 500)};
        timedData->_id = "timed";
        timedData->_runCostCurrency = &keys;
        timedData->_descendingGoals = true;
        timedData->_worstValue = 600.0f;
        timedData->_goals = std::vector{Goal<TimedChallengeEventGoal>(&medals[0], 300.0f),
                                        Goal<TimedChallengeEventGoal>(&medals[1], 180.0f)};
        Settings(5, 5, 2);
    }
    // The local zone belongs to the whole process. Without the reset, the zone set by the UTC-day
    // test would carry over into later tests.
    void TearDown() override { Engine::TimeZone::Reset(); }

    // A record with weekly periods, always running from FirstPeriod on.
    void Settings(int free, int base, int increment, bool scheduled = true) {
        std::optional<std::vector<Schedule>> schedules;
        // Without a schedule the record still has its prices but yields no period, which is how a
        // test ends the event.
        if (scheduled) schedules = std::vector{Schedule(FirstPeriod, std::nullopt, ScheduleRepeat::Days, 7, Week)};
        settings = std::make_shared<ChallengeEventSettings>(free, base, increment, schedules);
    }
    Event::SettingsProvider Provider() {
        // Reads the member at each call, so an event that already exists sees the record of a
        // later Settings call. The pointer is borrowed: the event must ask again and not keep it
        // across a change of settings.
        return [this]() -> const IEventSettings* { return settings.get(); };
    }
    TestEvent<CountChallengeEvent> CountEvent() {
        // The save is handed over by reference, so tests can clear or inspect countSave while the
        // event lives. The lambdas capture the fixture, so the event must not outlive it.
        return {clock, Provider(), [this]() -> ChallengeEventSaveData<int>& { return countSave; }, countData};
    }
    TestEvent<TimedChallengeEvent> TimedEvent() {
        return {clock, Provider(), [this]() -> ChallengeEventSaveData<float>& { return timedSave; }, timedData};
    }
    // An empty cost list means the attempt is free, and this turns it into no value. A price has
    // to be one currency item, so a second entry fails the test instead of being dropped.
    static std::optional<int> Price(const IChallengeEvent& event) {
        const std::vector<CurrencyItem> cost = event.GetAttemptCost();
        if (cost.empty()) return std::nullopt;
        EXPECT_EQ(cost.size(), 1u);
        return cost.front().count();
    }

    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    // Held as the general interface so that a record of another kind, or none, can be put in its
    // place.
    std::shared_ptr<IEventSettings> settings;
    // Recognised by its address: a cost is in this currency when its type points here.
    Vellgate::Economy::CurrencyParameters keys;
    std::array<Medal, 3> medals;
    std::shared_ptr<CountChallengeEventData> countData = std::make_shared<CountChallengeEventData>();
    std::shared_ptr<TimedChallengeEventData> timedData = std::make_shared<TimedChallengeEventData>();
    ChallengeEventSaveData<int> countSave;
    ChallengeEventSaveData<float> timedSave;
};

TEST_F(ChallengeEventTest, TheFreeAttemptsOfADayAreFollowedByEverDearerPaidOnes) {
    auto event = CountEvent();
    // The price before each attempt of one day: five free, then base 5 and
    // 2 more per paid attempt than the step before.
    const std::vector<std::optional<int>> expected = {
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5, 12, 21, 32, 45, 60};
    for (std::size_t attempt = 0; attempt < expected.size(); ++attempt) {
        SCOPED_TRACE(attempt + 1);
        EXPECT_EQ(event.attemptsMadeToday(), static_cast<int>(attempt));
        // The price is read before the attempt is counted, so index 5 is the sixth attempt and the
        // first paid one. Asking for a price counts nothing.
        EXPECT_EQ(Price(event), expected[attempt]);
        if (Price(event)) {
            EXPECT_EQ(event.GetAttemptCost().front().type(), &keys);
        }
        event.IncrementAttempts();
    }

    // No free attempts: every one is paid, the first at the base, and the
    // day counts as regained while nothing was counted on it.
    Settings(0, 5, 2);
    // An empty record has no attempt date and a count of 0. With no free attempts that 0 already
    // reaches the limit, which is why the day reads as regained until the first attempt dates it.
    countSave = {};
    EXPECT_EQ(Price(event), 5);
    EXPECT_TRUE(event.attemptsFullyRegained());
    event.IncrementAttempts();
    EXPECT_EQ(Price(event), 12);
    EXPECT_FALSE(event.attemptsFullyRegained());

    // No run-cost currency: free however many were made.
    countData->_runCostCurrency = nullptr;
    for (int i = 0; i < 10; ++i)
        event.IncrementAttempts();
    EXPECT_EQ(Price(event), std::nullopt);
}

TEST_F(ChallengeEventTest, APriceBeyondThirtyTwoBitsIsHeldAtTheLargestInteger) {
    struct Case {
        long long paid;
        int base, increment;
        int price;
    };
    // 65536*65537/2 is 2147516416, just above the largest int of 2147483647. In the last row the
    // sum is near 2 to the power 92, too large even for 64 bits, so the cap has to be applied
    // before such a product is formed.
    const std::vector<Case> cases = {
        {0, 5, 2, 5},
        {5, 5, 2, 60},
        {0, Max - 1, 5, Max - 1},
        {0, Max, 0, Max},
        {1, Max, 0, Max},
        // The increments alone: 65535 * 65536 / 2 still fits, one more does not.
        {65535, 0, 1, 2147450880},
        {65536, 0, 1, Max},
        {Max, Max, Max, Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paid) + " paid, base " + std::to_string(c.base) + ", increment " +
                     std::to_string(c.increment));
        EXPECT_EQ(CountChallengeEvent::PaidAttemptPrice(c.paid, c.base, c.increment), c.price);
    }

    // A stored count of the largest integer (only a tampered save holds it):
    // the saturated price, and counting one more leaves it where it is.
    auto event = CountEvent();
    // The date must be today's. With any other date the count belongs to a past day and the next
    // attempt would be free.
    countSave.attemptDate = clock->time.date();
    countSave.attempts = Max;
    EXPECT_EQ(Price(event), Max);
    // Adding 1 to the largest int is undefined behaviour for signed numbers, so the counter has to
    // stop there.
    event.IncrementAttempts();
    EXPECT_EQ(countSave.attempts, Max);
}

TEST_F(ChallengeEventTest, ADayIsAUtcDayOfTheTrustedClockInEveryDeviceTimeZone) {
    // The two ends of the range of zones: at +14:00 the local date runs ahead of the UTC date for
    // most of the day, and at -12:00 it lags for half of it. A day taken from local time would
    // fail in one of them.
    for (const TimeSpan zone : {TimeSpan::FromHours(14), TimeSpan::FromHours(-12)}) {
        SCOPED_TRACE(zone.totalHours());
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(zone));
        auto event = CountEvent();

        // The last tick of a leap day, then the first of March.
        countSave = {};
        // A tick is 100 nanoseconds, so this is 23:59:59.9999999. At +14:00 the device already
        // shows 1 March, yet the attempt must be dated 29 February.
        clock->time = Utc(2024, 2, 29, 23, 59, 59).AddTicks(9'999'999);
        event.IncrementAttempts();
        ASSERT_TRUE(countSave.attemptDate);
        EXPECT_EQ(countSave.attemptDate->ticks(), Utc(2024, 2, 29).ticks());
        EXPECT_EQ(countSave.attemptDate->kind(), DateTimeKind::Utc);
        EXPECT_EQ(event.nextAttemptsRefresh(), Utc(2024, 3, 1));
        EXPECT_EQ(event.attemptsMadeToday(), 1);
        clock->time = Utc(2024, 3, 1);
        // The stored record still holds the count of 29 February. It reads as 0 because its date
        // is not today's, not because something cleared it.
        EXPECT_EQ(event.attemptsMadeToday(), 0);
        EXPECT_EQ(event.nextAttemptsRefresh(), Utc(2024, 3, 2));
        // The next refresh is worked out from the clock alone, so it follows the clock back across
        // a year's end whatever date is stored.
        clock->time = Utc(2023, 12, 31, 12);
        EXPECT_EQ(event.nextAttemptsRefresh(), Utc(2024, 1, 1));

        // Counted when the run started at 23:59:59; the run ending at 00:03
        // counts nothing, so the start at 00:04 is the new day's first.
        countSave = {};
        clock->time = Utc(2024, 3, 6, 23, 59, 59);
        event.IncrementAttempts();
        clock->time = Utc(2024, 3, 7, 0, 3);
        (void)event.RecordAttempt(120);
        clock->time = Utc(2024, 3, 7, 0, 4);
        event.IncrementAttempts();
        // The count is 1, not 2: the attempt begun before midnight stays with the day on which it
        // started.
        EXPECT_EQ(event.attemptsMadeToday(), 1);
        EXPECT_EQ(countSave.attemptDate, Utc(2024, 3, 7));

        // All five free attempts used: regained from midnight until the
        // day's count restarts; the refill effect waits until it is played.
        countSave = {};
        clock->time = Utc(2024, 3, 7, 20);
        for (int i = 0; i < 5; ++i)
            event.IncrementAttempts();
        // The limit is used up but the stored date is still today's, and regaining needs an
        // earlier day.
        EXPECT_FALSE(event.attemptsFullyRegained());
        clock->time = Utc(2024, 3, 8, 0, 0, 1);
        EXPECT_EQ(event.attemptsMadeToday(), 0);
        // Five attempts on an earlier day reach the five free ones, so they count as regained.
        EXPECT_TRUE(event.attemptsFullyRegained());
        EXPECT_FALSE(event.showPlayAttemptsImpact());
        // This call turns the regained state into a stored restart: it clears the old day's count
        // and raises the effect flag. The regained state then ends, since a count of 0 is below 5.
        event.UpdateEventData();
        EXPECT_FALSE(event.attemptsFullyRegained());
        EXPECT_TRUE(event.showPlayAttemptsImpact());
        // Neither another update nor a new attempt lowers the flag. Only MarkAttemptsImpactPlayed
        // does, so a late screen can still show the effect.
        event.UpdateEventData();
        event.IncrementAttempts();
        EXPECT_TRUE(event.showPlayAttemptsImpact());
        event.MarkAttemptsImpactPlayed();
        EXPECT_FALSE(event.showPlayAttemptsImpact());

        // Fewer than the free attempts: the next day restarts the count
        // without the refill effect.
        clock->time = Utc(2024, 3, 9, 9);
        // The stored count is the single attempt of 8 March, 1 against 5 free, so nothing had run
        // out and there is no refill to show.
        EXPECT_FALSE(event.attemptsFullyRegained());
        event.UpdateEventData();
        EXPECT_EQ(countSave.attempts, 0);
        EXPECT_FALSE(countSave.attemptDate);
        EXPECT_FALSE(event.showPlayAttemptsImpact());
    }
}

TEST_F(ChallengeEventTest, TheBestOfTheActivePeriodTakesOnlyBetterScores) {
    auto count = CountEvent();
    // With no best stored for the period, the first score is taken as it is. After that a score
    // has to be strictly better.
    EXPECT_TRUE(count.RecordAttempt(300));
    EXPECT_FALSE(count.RecordAttempt(300)) << "an equal score is not better";
    EXPECT_FALSE(count.RecordAttempt(299));
    EXPECT_TRUE(count.RecordAttempt(301));
    EXPECT_EQ(count.GetPersonalBest(), std::optional<std::string>("301"));
    EXPECT_EQ(countSave.periodStart, FirstPeriod);
    EXPECT_EQ(countSave.periodStart->kind(), DateTimeKind::Utc);
    EXPECT_EQ(countSave.attempts, 0) << "recording counts no attempt";

    // Lower is better with descending goals.
    auto timed = TimedEvent();
    EXPECT_TRUE(timed.RecordAttempt(55.0f));
    EXPECT_TRUE(timed.RecordAttempt(50.0f));
    // 52 beats the first time of 55 but not the current best of 50, which shows that the
    // comparison is with the best and not with the first or last run.
    EXPECT_FALSE(timed.RecordAttempt(52.0f));
    float best = 0;
    ASSERT_TRUE(timed.TryGetPersonalBest(best));
    EXPECT_EQ(best, 50.0f);
    EXPECT_EQ(timed.GetPersonalBest(), std::optional<std::string>("0:50.00"));

    // The next period: the stored best is no longer reported, and the first
    // completed run becomes the best whatever its value.
    clock->time = FirstPeriod + Week + TimeSpan::FromHours(1);
    // Starts at -1 to show that a failed read sets the output to 0 instead of leaving the caller's
    // value.
    int countBest = -1;
    EXPECT_FALSE(count.TryGetPersonalBest(countBest));
    EXPECT_EQ(countBest, 0);
    EXPECT_FALSE(count.GetPersonalBest());
    EXPECT_EQ(countSave.personalBest, 301) << "kept until the period's first record or update";
    // 10 is far below the stored 301 but is accepted, because a best from another period does not
    // compete.
    EXPECT_TRUE(count.RecordAttempt(10));
    EXPECT_EQ(countSave.periodStart, FirstPeriod + Week);
    EXPECT_EQ(countSave.personalBest, 10);

    // A period ended without a next one: nothing is stored, nothing reported.
    Settings(5, 5, 2, false);
    // A full copy, so the checks below catch a change to any field that the record compares, not
    // only the best.
    const ChallengeEventSaveData<int> before = countSave;
    EXPECT_FALSE(count.RecordAttempt(1000));
    EXPECT_EQ(countSave, before);
    EXPECT_FALSE(count.GetPersonalBest());
    EXPECT_EQ(count.GetEarnedMedal(), nullptr);
    EXPECT_EQ(count.GetProgress(), 0.0f);
    // Without a best the first goal is the next one, even when no period is running.
    EXPECT_EQ(count.GetNextGoal(), count.GetTypedGoals().front());
    count.UpdateEventData();
    EXPECT_EQ(countSave, before) << "without a period the best stays stored";
}

TEST_F(ChallengeEventTest, TheBestEarnsTheMedalOfTheLastGoalItReachesAndMeasuresTowardsTheNext) {
    auto event = CountEvent();
    const auto goals = event.GetTypedGoals();
    ASSERT_EQ(goals.size(), 3u);
    // Both lists must point at the same goal objects, so that pointers from one can be compared
    // with those from the other.
    const std::vector<const IChallengeEventGoal*> untyped = event.GetGoals();
    for (std::size_t i = 0; i < goals.size(); ++i)
        EXPECT_EQ(untyped[i], goals[i]);

    struct Case {
        std::optional<int> best;
        const IMedal* medal;
        const IChallengeEventGoal* next;
        float progress;
    };
    // Progress is measured between the last goal reached and the next one: for 300 it is
    // (300-250)/(500-250)=0.2. Reaching a goal exactly earns its medal and starts again at 0, and
    // past the last goal progress stays at 1.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, goals[0], 0.0f}, {50, nullptr, goals[0], 0.5f}, // from the worst value 0 towards 100
        {100, &medals[0], goals[1], 0.0f},       {300, &medals[1], goals[2], 0.2f}, // from 250 towards 500
        {500, &medals[2], nullptr, 1.0f},        {900, &medals[2], nullptr, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best ? std::to_string(*c.best) : "no best");
        // Cleared for each case so that the score is the first of its period and has to be
        // accepted.
        countSave = {};
        if (c.best) {
            ASSERT_TRUE(event.RecordAttempt(*c.best));
        }
        EXPECT_EQ(event.GetEarnedMedal(), c.medal);
        EXPECT_EQ(event.GetNextGoal(), c.next);
        EXPECT_FLOAT_EQ(event.GetProgress(), c.progress);
    }
    // A goal's own value counts as reaching it: 250 gives the second goal and 249 still the first.
    // Below the first goal the result is null.
    EXPECT_EQ(event.GetGoalForValue(300), goals[1]);
    EXPECT_EQ(event.GetGoalForValue(250), goals[1]);
    EXPECT_EQ(event.GetGoalForValue(249), goals[0]);
    EXPECT_EQ(event.GetGoalForValue(99), nullptr);
    // Counts are differenced in 64 bits.
    EXPECT_FLOAT_EQ(event.GetProgress(Max, std::numeric_limits<int>::min(), Max), 1.0f);

    // Descending: 200 s lies between the goals of 300 and 180 s.
    auto timed = TimedEvent();
    ASSERT_TRUE(timed.RecordAttempt(200.0f));
    EXPECT_EQ(timed.GetEarnedMedal(), &medals[0]);
    EXPECT_EQ(timed.GetNextGoal(), timed.GetTypedGoals()[1]);
    // The run has covered 300-200=100 of the 300-180=120 seconds between the two goals. Both
    // differences change sign with descending goals, so the ratio stays positive.
    EXPECT_FLOAT_EQ(timed.GetProgress(), 100.0f / 120.0f);
    EXPECT_EQ(timed.GetGoalForValue(180.0f), timed.GetTypedGoals()[1]);

    // Without goals: nothing to earn, and progress is all or nothing.
    countData->_goals = std::vector<CountChallengeEventGoal>{};
    // The worst value takes the place of a goal here: 5 falls short of it and 10 meets it.
    countData->_worstValue = 10;
    auto bare = CountEvent();
    countSave = {};
    EXPECT_EQ(bare.GetNextGoal(), nullptr);
    EXPECT_EQ(bare.GetProgress(), 0.0f);
    // The worst value does not filter scores: 5 is stored as the first best even though it gives
    // no progress.
    ASSERT_TRUE(bare.RecordAttempt(5));
    EXPECT_EQ(bare.GetEarnedMedal(), nullptr);
    EXPECT_EQ(bare.GetProgress(), 0.0f) << "worse than the worst value";
    ASSERT_TRUE(bare.RecordAttempt(10));
    EXPECT_EQ(bare.GetProgress(), 1.0f) << "as good as the worst value";
}

// The comparison is strict, so equal scores, including -0 against 0, are not better in either
// direction. NaN needs its own rule, because plain < and > are false for it and would leave its
// place undecided.
TEST_F(ChallengeEventTest, ScoresCompareByOneRuleWithNaNBelowEveryNumber) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value, other;
        bool descending;
        bool better;
    };
    // NaN ranks below even minus infinity. So it loses when higher is better and counts as the
    // lower, better value when descending, while two NaNs are equal.
    const std::vector<Case> cases = {
        {10.0f, 10.0f, false, false}, {10.0f, 10.0f, true, false}, {9.5f, 10.0f, true, true},
        {9.5f, 10.0f, false, false},  {-0.0f, 0.0f, false, false}, {nan, -inf, false, false},
        {-inf, nan, false, true},     {nan, 3.0f, true, true},     {nan, nan, false, false},
        {nan, nan, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " against " + std::to_string(c.other) +
                     (c.descending ? " descending" : ""));
        EXPECT_EQ(ChallengeEventUtility::IsBetter(c.value, c.other, c.descending), c.better);
    }
    EXPECT_FALSE(ChallengeEventUtility::IsBetter(10, 10, false));
    EXPECT_FALSE(ChallengeEventUtility::IsBetter(10, 10, true));
    EXPECT_TRUE(ChallengeEventUtility::IsBetter(11, 10, false));

    // Medals rank by tier alone.
    EXPECT_TRUE(medals[0].IsBetterThan(nullptr));
    EXPECT_TRUE(medals[1].IsBetterThan(&medals[0]));
    EXPECT_FALSE(medals[0].IsBetterThan(&medals[1]));
    // A different object with the same tier as the second medal: neither its identity nor its
    // missing id makes it better or worse.
    Medal otherSecond;
    otherSecond._tier = 2;
    EXPECT_FALSE(medals[1].IsBetterThan(&otherSecond));
}

TEST_F(ChallengeEventTest, GoalsShowTheirValueAsTheEventDoes) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{12345, "12\u2009345"}, {10000, "10\u2009000"}, {9999, "9999"}, {0, "0"}}) {
        CountChallengeEventGoal goal = Goal<CountChallengeEventGoal>(&medals[0], c.value);
        EXPECT_EQ(goal.text(), c.text);
        EXPECT_EQ(CountEvent().FormatValue(c.value), c.text);
    }
    // 75.5 seconds is one minute and 15.5 seconds, shown with two decimals and the seconds padded
    // to two digits.
    TimedChallengeEventGoal timed = Goal<TimedChallengeEventGoal>(&medals[0], 75.5f);
    EXPECT_EQ(timed.text(), "1:15.50");
    EXPECT_EQ(TimedEvent().FormatValue(75.5f), "1:15.50");

    // The text is kept until the value is validated again.
    CountChallengeEventGoal goal = Goal<CountChallengeEventGoal>(&medals[1], 500);
    EXPECT_EQ(goal.text(), "500");
    // Writing the field directly does not refresh the text. Code that changes a value has to call
    // ValidateValue, or the old text keeps being shown.
    goal._value = 20000;
    EXPECT_EQ(goal.text(), "500");
    EXPECT_TRUE(goal.ValidateValue());
    EXPECT_EQ(goal.text(), "20\u2009000");

    Vellgate::Economy::LootParameters coins, keysReward;
    coins.setName("Coins");
    keysReward.setName("Keys");
    goal._value = 500;
    (void)goal.ValidateValue();
    medals[1]._id = "m";
    goal._rewards = {Vellgate::Economy::Loot(&coins, 100), Vellgate::Economy::Loot(&keysReward, 2)};
    // The pattern is the value's text, the medal's id, then each reward as amount, x and name,
    // joined by commas without spaces.
    EXPECT_EQ(goal.ToString(), "500 (m, 100xCoins,2xKeys)");
}

TEST_F(ChallengeEventTest, ValidGoalsRiseOneMedalTierAtATimeFromTheWorstValue) {
    // Tier 0 lies below the first allowed tier, so this medal is present but not valid, unlike the
    // goal with a null medal.
    Medal missingTier;
    missingTier._tier = 0;
    struct Case {
        const char* name;
        // The optional keeps two cases apart: an empty list is valid, since no goal breaks the
        // order, while a missing list is not.
        std::optional<std::vector<std::pair<int, const Medal*>>> goals;
        int worst;
        bool descending;
        bool valid;
    };
    // Most rows break one rule at a time. With tiers 1, 3, 2 the values still rise, so only the
    // medal order can fail it; with the worst value at 100, a first goal of 100 only equals it and
    // is not better.
    const std::vector<Case> cases = {
        {"100, 250, 500 on tiers 1, 2, 3 from 0",
         std::vector<std::pair<int, const Medal*>>{{100, &medals[0]}, {250, &medals[1]}, {500, &medals[2]}}, 0, false,
         true},
        {"tiers 1, 3, 2",
         std::vector<std::pair<int, const Medal*>>{{100, &medals[0]}, {250, &medals[2]}, {500, &medals[1]}}, 0, false,
         false},
        {"the first goal equal to the worst value",
         std::vector<std::pair<int, const Medal*>>{{100, &medals[0]}, {250, &medals[1]}, {500, &medals[2]}}, 100, false,
         false},
        {"a value not better than the one before",
         std::vector<std::pair<int, const Medal*>>{{100, &medals[0]}, {100, &medals[1]}}, 0, false, false},
        {"falling values, descending", std::vector<std::pair<int, const Medal*>>{{500, &medals[0]}, {250, &medals[1]}},
         600, true, true},
        {"rising values, descending", std::vector<std::pair<int, const Medal*>>{{100, &medals[0]}, {250, &medals[1]}},
         600, true, false},
        {"starting at tier 2", std::vector<std::pair<int, const Medal*>>{{100, &medals[1]}}, 0, false, false},
        {"a goal without a medal", std::vector<std::pair<int, const Medal*>>{{100, nullptr}}, 0, false, false},
        {"no goals", std::vector<std::pair<int, const Medal*>>{}, 0, false, true},
        {"no goal list", std::nullopt, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountChallengeEventData data;
        data._worstValue = c.worst;
        data._descendingGoals = c.descending;
        std::optional<std::vector<CountChallengeEventGoal>> goals;
        if (c.goals) {
            // Makes an empty list before filling it, so that the row without goals reaches the
            // check as a list and not as a missing one.
            goals.emplace();
            for (const auto& [value, medal] : *c.goals)
                goals->push_back(Goal<CountChallengeEventGoal>(medal, value));
        }
        std::string message;
        EXPECT_EQ(data.ValidateGoals(goals, message), c.valid);
        // The message is filled in for valid goals too, so a caller has to go by the returned bool
        // and not by whether there is text.
        EXPECT_EQ(message,
                  "There must be one of each medal tier in order (starting from 1) and each goal value must be "
                  "better than the previous. The first must be better than the worst value");
    }

    // The content check's list of one asset: the order, then each goal's
    // medal, rewards and value.
    Vellgate::Economy::LootParameters coins;
    CountChallengeEventData data;
    // The first goal is sound. The second has a medal of tier 0, no rewards and a negative value;
    // the third has no medal and a reward without a kind.
    data._goals =
        std::vector{Goal<CountChallengeEventGoal>(&medals[0], 100), Goal<CountChallengeEventGoal>(&missingTier, -5),
                    Goal<CountChallengeEventGoal>(nullptr, 500)};
    (*data._goals)[0]._rewards = {Vellgate::Economy::Loot(&coins, 1)};
    (*data._goals)[2]._rewards = {Vellgate::Economy::Loot()};
    // The whole list is compared, order included: problems of the goal list come first, then those
    // of each goal by index. A goal with several faults gets one entry for each, so checking does
    // not stop at the first.
    EXPECT_EQ(ChallengeEventDataCheck::Problems(data),
              (std::vector<std::string>{
                  "_goals: There must be one of each medal tier in order (starting from 1) and each goal value must be "
                  "better than the previous. The first must be better than the worst value",
                  "_goals[1]._medal: the medal's tier must be above 0",
                  "_goals[1]._rewards: a goal needs at least one reward, each with its kind and an amount above 0",
                  "_goals[1]._value: the value must be at least 0", "_goals[2]._medal: no medal is set",
                  "_goals[2]._rewards: a goal needs at least one reward, each with its kind and an amount above 0"}));
    TimedChallengeEventData timed;
    timed._worstValue = 600.0f;
    timed._descendingGoals = true;
    // 0 is better than 600 when descending, so the order is valid and only the value rule fails.
    // Counts may be 0, but times have to be above it.
    timed._goals = std::vector{Goal<TimedChallengeEventGoal>(&medals[0], 0.0f)};
    (*timed._goals)[0]._rewards = {Vellgate::Economy::Loot(&coins, 1)};
    EXPECT_EQ(ChallengeEventDataCheck::Problems(timed),
              (std::vector<std::string>{"_goals[0]._value: the time must be above 0"}));
}

TEST_F(ChallengeEventTest, ASettingsRecordOfAnotherKindIsAClearErrorNotABadCast) {
    auto event = CountEvent();
    for (const bool none : {false, true}) {
        SCOPED_TRACE(none ? "no record" : "a plain event record");
        // Swapped in after the event was made, so the kind of record has to be checked when it is
        // read and not only on construction.
        settings = none ? nullptr : std::make_shared<EventSettings>();
        try {
            (void)event.freeAttemptsAmount();
            // Reached only when the read gives a value instead of throwing. The try block is used
            // so that the error's text can be compared.
            ADD_FAILURE() << "read";
        } catch (const Engine::InvalidCastError& error) {
            EXPECT_STREQ(error.what(),
                         "The settings of the challenge event 'count' are not a challenge event's settings record.");
        }
        // Asking for the period needs no challenge prices, so it must give none for these records
        // instead of throwing.
        EXPECT_FALSE(event.GetActivePeriod()) << "the periods still read as none";
    }
}

TEST_F(ChallengeEventTest, IsMadeOnlyWithASaveProvider) {
    try {
        // The missing provider has to be refused on construction, under its own name, and not at
        // the first read or write of the save.
        TestEvent<CountChallengeEvent> event(clock, Provider(), nullptr, countData);
        ADD_FAILURE() << "made";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.paramName(), "saveProvider");
    }
}

} // namespace
