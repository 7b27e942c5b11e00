// The three challenge kinds over a real save game and online settings the
// test replaces: the built-in record of an id the settings do not name, a
// download that adds one, each kind's own section and map, the mode made
// once, and a save round trip that keeps the day's attempts and the best.

#include "../../persistence/save/SaveTestSupport.h"
#include "FixedOnlineSettings.h"
#include "economy/CurrencyParameters.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/SaveGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Util::TimePeriod;
using Vellgate::Persistence::Save::SaveGame;
using namespace Vellgate::LiveOps::Events;

// The kind is set to UTC here, so the dates do not take on the device zone that the round trip
// test changes.
DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc);
}

// The events hold this clock by shared pointer, so a test moves an event that is already made to
// another moment by assigning `time`.
class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    DateTime time = Utc(2024, 3, 6, 12);
};

// The kind never looks inside its mode, so any address stands for one.
std::shared_ptr<Vellgate::Run::ChallengeGameMode> SomeMode(int& token) {
    // The aliasing constructor with an empty owner gives a pointer that is not null yet owns
    // nothing: no destructor runs on the int. The token has to outlive each copy of the pointer.
    return {std::shared_ptr<void>(), static_cast<Vellgate::Run::ChallengeGameMode*>(static_cast<void*>(&token))};
}

// Events made by the helpers below share one save, one clock and one settings object. Two events
// of the same kind therefore see each other's attempts through the save, and a test replaces
// `save` to check what came from the file.
class ChallengeKindsTest : public SaveTestSupport::SaveFixture {
protected:
    // The gold rush and the hack ball get the same id on purpose: their records would collide if
    // the two kinds shared a map. The time trial's own id lets a settings entry name it alone.
    void SetUp() override {
        SaveFixture::SetUp();
        save = StartSave();
        trialData->_id = "TimeTrialUnderground";
        trialData->_runCostCurrency = &keys;
        trialData->_descendingGoals = true;
        rushData->_id = "Shared";
        rushData->_runCostCurrency = &keys;
        ballData->_id = "Shared";
        ballData->_runCostCurrency = &keys;
    }
    // The save goes before the base fixture it was started from is torn down. The local zone is
    // set through a static call, so it is reset here rather than left to the next test.
    void TearDown() override {
        save.reset();
        Engine::TimeZone::Reset();
        SaveFixture::TearDown();
    }
    // Each call makes a separate SaveGame over the same user files, so a second call after Save()
    // reads back what the first one wrote.
    std::shared_ptr<SaveGame> StartSave() {
        return std::make_shared<SaveGame>(std::make_shared<SaveTestSupport::FixedAuth>(), FileSystem(2),
                                          SaveTestSupport::JsonSerializer(),
                                          [] { return Vellgate::Persistence::Save::DataMigrations::CreateDefault(); });
    }
    // The factory can be replaced for this kind because the mode test passes its own; the default
    // one yields no mode.
    std::unique_ptr<TimeTrialChallengeEvent>
    TimeTrial(TimeTrialChallengeEvent::GameModeFactory modes = NoMode<ITimedChallengeEvent>()) {
        return std::make_unique<TimeTrialChallengeEvent>(trialData, std::move(modes), save, online, clock);
    }
    std::unique_ptr<GoldRushChallengeEvent> GoldRush() {
        return std::make_unique<GoldRushChallengeEvent>(rushData, NoMode<ICountChallengeEvent>(), save, online, clock);
    }
    std::unique_ptr<HackBallChallengeEvent> HackBall() {
        return std::make_unique<HackBallChallengeEvent>(ballData, NoMode<ICountChallengeEvent>(), save, online, clock);
    }
    // The event type is a parameter because the time trial's factory takes an ITimedChallengeEvent
    // and the other two an ICountChallengeEvent. The function returned is itself set and merely
    // yields null, which differs from the empty factory the constructor refuses.
    template <class TEvent>
    static std::function<std::shared_ptr<Vellgate::Run::ChallengeGameMode>(TEvent&)> NoMode() {
        return [](TEvent&) { return nullptr; };
    }
    // An attempt without a cost reads as 0; otherwise the first item's count is the price.
    static int Price(const IChallengeEvent& event) {
        const auto cost = event.GetAttemptCost();
        return cost.empty() ? 0 : cost.front().count();
    }

    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    std::shared_ptr<TestSupport::FixedOnlineSettings> online = std::make_shared<TestSupport::FixedOnlineSettings>();
    std::shared_ptr<SaveGame> save;
    // The three data records hold this object's address. It is declared before them, so it is
    // destroyed after them.
    Vellgate::Economy::CurrencyParameters keys;
    std::shared_ptr<TimeTrialChallengeEventData> trialData = std::make_shared<TimeTrialChallengeEventData>();
    std::shared_ptr<GoldRushChallengeEventData> rushData = std::make_shared<GoldRushChallengeEventData>();
    std::shared_ptr<HackBallChallengeEventData> ballData = std::make_shared<HackBallChallengeEventData>();
};

TEST_F(ChallengeKindsTest, AnIdTheSettingsDoNotNameHasTheBuiltInRulesUntilADownloadNamesIt) {
    std::unique_ptr<IChallengeEvent> events[] = {TimeTrial(), GoldRush(), HackBall()};
    const char* types[] = {"TimeTrial", "GoldRush", "HackBall"};
    for (int i = 0; i < 3; ++i) {
        IChallengeEvent& event = *events[i];
        SCOPED_TRACE(types[i]);
        EXPECT_EQ(event.challengeType(), types[i]);
        EXPECT_EQ(event.freeAttemptsAmount(), 5);
        for (int attempt = 0; attempt < 5; ++attempt)
            event.IncrementAttempts();
        // The price is that of the next attempt. With five made and five free, the next is the
        // first paid one: 1 * 5.
        EXPECT_EQ(Price(event), 5);
        event.IncrementAttempts();
        // The second paid attempt costs 2 * 5 + 2 * 1 = 12, so the price grows by more than the
        // base each time.
        EXPECT_EQ(Price(event), 12);
        EXPECT_FALSE(event.GetActivePeriod());
        EXPECT_FALSE(event.GetUpcomingPeriod());
    }

    // A download names the time trial: its rules and schedule count at the
    // next query; the other kinds' sections do not name it.
    const Schedule running(Utc(2024, 3, 4), Utc(2024, 3, 11));
    online->settings.timeTrialChallengeEvents["TimeTrialUnderground"] =
        ChallengeEventSettings(2, 10, 3, std::vector<Schedule>{running});
    // A decoy: the same id in another kind's section, with values that would show up at once if
    // the time trial read the wrong section.
    online->settings.goldRushChallengeEvents["TimeTrialUnderground"] = ChallengeEventSettings(9, 9, 9);
    IChallengeEvent& trial = *events[0];
    EXPECT_EQ(trial.freeAttemptsAmount(), 2);
    // Six made, two free: the fifth paid one, 5 * 10 + 3 * (1 + 2 + 3 + 4).
    EXPECT_EQ(Price(trial), 80);
    EXPECT_EQ(trial.GetActivePeriod(), TimePeriod(Utc(2024, 3, 4), Utc(2024, 3, 11)));
    // The gold rush keeps the built-in 5, since its own id is still not named in its section.
    EXPECT_EQ(events[1]->freeAttemptsAmount(), 5);
}

TEST_F(ChallengeKindsTest, EachKindKeepsItsRecordsInItsOwnMapFromTheFirstLookUp) {
    auto rush = GoldRush();
    auto ball = HackBall();
    // Making the two events has added nothing to the save; the query on the next line does.
    EXPECT_TRUE(save->goldRushChallengeEvents().record().empty());
    EXPECT_EQ(rush->attemptsMadeToday(), 0);
    EXPECT_EQ(save->goldRushChallengeEvents().record().size(), 1u) << "a read that adds the record";
    EXPECT_TRUE(save->hackBallChallengeEvents().record().empty());

    // The same id in two kinds names two events.
    rush->IncrementAttempts();
    rush->IncrementAttempts();
    EXPECT_EQ(rush->attemptsMadeToday(), 2);
    // This read also adds the hack ball's own record under "Shared", without which the at() on its
    // map below would throw.
    EXPECT_EQ(ball->attemptsMadeToday(), 0);
    EXPECT_EQ(save->goldRushChallengeEvents().record().at("Shared").attempts, 2);
    EXPECT_EQ(save->hackBallChallengeEvents().record().at("Shared").attempts, 0);
    EXPECT_TRUE(save->timeTrialChallengeEvents().record().empty());
}

TEST_F(ChallengeKindsTest, TheModeIsMadeOnceFromTheEventAndKeptForEveryRun) {
    int token = 0;
    int made = 0;
    const ITimedChallengeEvent* givenEvent = nullptr;
    // The lambda counts its calls and notes the event it was given, so the checks below can tell a
    // kept mode from one made again.
    auto trial = TimeTrial([&](ITimedChallengeEvent& event) {
        givenEvent = &event;
        // No mode the first time: asked again at the next read.
        return ++made == 1 ? nullptr : SomeMode(token);
    });
    EXPECT_EQ(trial->gameMode(), nullptr);
    const auto mode = trial->gameMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(trial->gameMode(), mode);
    EXPECT_EQ(trial->gameMode(), mode);
    // Four reads cost two calls: the first yielded null and was not kept, the second yielded the
    // mode that the last two reads reuse.
    EXPECT_EQ(made, 2);
    // The cast brings the pointer to the same base type the factory received, so equal addresses
    // mean the event passed itself.
    EXPECT_EQ(givenEvent, static_cast<const ITimedChallengeEvent*>(trial.get()));
}

// Written and read back through the user file with the device a day's
// zone away from UTC either way: the attempts still count as today's and
// the best as the running period's.
TEST_F(ChallengeKindsTest, ASaveRoundTripKeepsTheDaysAttemptsAndThePeriodsBest) {
    online->settings.timeTrialChallengeEvents["TimeTrialUnderground"] =
        ChallengeEventSettings(5, 5, 2, std::vector<Schedule>{Schedule(Utc(2024, 2, 26), Utc(2024, 3, 4))});
    for (const TimeSpan zone : {TimeSpan::FromHours(14), TimeSpan::FromHours(-12)}) {
        SCOPED_TRACE(zone.totalHours());
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(zone));
        // Without this the second zone would start from the first zone's saved file, with two
        // attempts already made on the same day.
        std::filesystem::remove_all(root());
        save = StartSave();
        // The last tick of 29 February in UTC, inside the scheduled period. It is set in each pass
        // because the end of the pass moves the clock on.
        clock->time = DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).AddTicks(9'999'999);
        {
            // The block ends this event before the save is replaced, so the values checked
            // afterwards come through the file and not from a live object.
            auto trial = TimeTrial();
            trial->IncrementAttempts();
            trial->IncrementAttempts();
            // 95.25 has an exact float form, so the value read back can be compared without a
            // tolerance.
            ASSERT_TRUE(trial->RecordAttempt(95.25f));
            ASSERT_TRUE(save->Save());
        }
        save = StartSave();
        auto trial = TimeTrial();
        EXPECT_EQ(trial->attemptsMadeToday(), 2);
        EXPECT_FALSE(trial->attemptsFullyRegained());
        float best = 0;
        ASSERT_TRUE(trial->TryGetPersonalBest(best));
        EXPECT_EQ(best, 95.25f);
        // 95.25 seconds are one minute and 35.25 seconds.
        EXPECT_EQ(trial->GetPersonalBest(), std::optional<std::string>("1:35.25"));
        clock->time = Utc(2024, 3, 1);
        // One tick after the recorded moment. In local time both moments share a date, 1 March at
        // +14 and 29 February at -12, so the count falls to 0 only if days are told apart in UTC.
        EXPECT_EQ(trial->attemptsMadeToday(), 0);
    }
}

// Each case leaves out one argument and keeps the others valid, so the error can come from that
// argument alone. The case name doubles as the expected parameter name.
TEST_F(ChallengeKindsTest, IsMadeOnlyWithItsModeFactorySaveAndSettings) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"gameModeFactory", [&] { (void)GoldRushChallengeEvent(rushData, nullptr, save, online, clock); }},
        {"saveGame",
         [&] { (void)GoldRushChallengeEvent(rushData, NoMode<ICountChallengeEvent>(), nullptr, online, clock); }},
        {"onlineSettings",
         [&] { (void)GoldRushChallengeEvent(rushData, NoMode<ICountChallengeEvent>(), save, nullptr, clock); }},
        {"dateTimeProvider",
         [&] { (void)GoldRushChallengeEvent(rushData, NoMode<ICountChallengeEvent>(), save, online, nullptr); }},
        {"eventData",
         [&] { (void)GoldRushChallengeEvent(nullptr, NoMode<ICountChallengeEvent>(), save, online, clock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A constructor that does not throw is recorded as a failure and the loop goes on; an
        // exception of another type leaves the test and fails it.
        try {
            c.make();
            ADD_FAILURE() << "made";
        } catch (const Engine::ArgumentNullError& error) {
            EXPECT_EQ(error.paramName(), c.name);
        }
    }
}

} // namespace
