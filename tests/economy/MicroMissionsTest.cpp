// Micro missions: the controller's errors and event order, the draw among
// the missions that can start, the reward rolled at creation with the
// reward bonus, the payout with "MicroMissions" exactly once, the quiet
// stop, the run's end, the time limit counted in run time, and a mission
// whose reward roll is broken.

#include "economy/MicroMissions.h"

#include "BonusEffectSizes.h"
#include "EconomyFixture.h"
#include "core/values/EventVariableFloat.h"
#include "crew/QuestRewardBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/IMicroMissionRun.h"
#include "economy/MicroMissionParameters.h"
#include "economy/MissionParameterGroupOf.h"
#include "economy/TimedAbstractMicroMission.h"
#include "economy/UnlockService.h"
#include "economy/ValueConversions.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"

using namespace EconomyTest;

namespace {

// The smallest run a timed mission needs: a clock that the test sets. Everything else stays at the
// defaults of the interface.
class FakeRun final : public Eco::IMicroMissionRun {
public:
    const Vellgate::Core::Values::IEventVariable<float>& secondsSpentInLevel() const override { return time; }
    Vellgate::Core::Values::EventVariableFloat time{0.0f};
};

// A kind that counts what the test tells it to, and can misreport.
class CountMission final : public Eco::TimedAbstractMicroMission {
public:
    // Goal and text are set in the constructor body because they are members of the base class.
    // The reward comes from the table and the budget handed to the base.
    CountMission(Eco::IMicroMissionRun& run, float limit, int budget, const Eco::BudgetedLootTable* table, float goal)
        : TimedAbstractMicroMission(run, limit, budget, table) {
        _goal = goal;
        _objective = "Count";
    }
    void Count(int amount) { IncreaseProgress(amount); }
    // Publishes the event without touching the mission's state, and with any mission as the
    // sender. That lets a test report a success twice, or in the name of a mission that is not
    // running.
    void RaiseSucceeded(Eco::IMicroMission& sender) { _succeeded.Publish(sender); }
    void RaiseFailed(Eco::IMicroMission& sender) { _failed.Publish(sender); }
    void RaiseUpdated(Eco::IMicroMission& sender) { _updated.Publish(sender); }
    std::string GetAnalyticsId() const override { return "Count"; }
};

// Parameters whose willingness to start is a plain flag and which count how often they were used,
// so a test can see which mission the draw picked.
class CountParameters final : public Eco::MissionParameters {
public:
    CountParameters(std::string name, int budget, Eco::BudgetedLootTable* table, float limit = 0.0f)
        : MissionParameters(budget), name(std::move(name)), limit(limit) {
        SetLootTable(table);
    }
    std::unique_ptr<Eco::IMicroMission> StartMission(Eco::IMicroMissionRun& run) override {
        // Every mission gets a goal of 3. If building it throws, the counter below is not reached,
        // so it holds just the missions that were really created.
        auto mission = std::make_unique<CountMission>(run, limit, _budget, _rewardLootTable, 3.0f);
        last = mission.get();
        ++starts;
        return mission;
    }
    bool CanStart(Eco::IMicroMissionRun&) override { return canStart; }

    std::string name;
    float limit;
    bool canStart = true;
    int starts = 0;
    CountMission* last = nullptr;
};

class CountGroup final : public Eco::MissionParameterGroupOf<CountParameters> {};

// Sets up a controller that is already unlocked and writes everything observable into one journal:
// the controller's events, the logged errors and the earnings analytics. Because they share a
// list, a test can compare not only what happened but also in which order.
class MicroMissionsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // A fixed seed makes the draws the same on every run of the test.
        Engine::Random::ResetShared(77);
        Eco::BudgetedLootTableEntry::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IValueConversion>(conversions); });
        // The analytics write into the same journal as the listeners below, which places the
        // payout among the events.
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        Eco::AbstractMicroMission::InitializeType([this] { return bonus.service; });
        auto strings = std::make_shared<KeyStrings>();
        // The placeholder receives the remaining time, so the status reads for example "2s left".
        strings->texts["MicroMissionTimeLeft"] = "{0} left";
        Eco::TimedAbstractMicroMission::InitializeType(
            [strings] { return std::static_pointer_cast<Vellgate::Localization::IStrings>(strings); });
        coinLoot->setName("CoinLoot");
        coinLoot->_currencyType = coins.get();
        // One entry, so the whole budget becomes coins: a budget of 10 gives 10 coins before any
        // bonus.
        table._entries = {Eco::BudgetedLootTableEntry(coinLoot.get(), 1.0f, 1.0f, 0.0f, nullptr)};
        unlocks = std::make_shared<Eco::UnlockService>(save);
        provider = std::make_shared<Eco::MicroMissionParameters>();
        controller = std::make_shared<Eco::MicroMissions>(provider, unlocks);
        // The controller is itself the feature to be unlocked. Without this step Start would do
        // nothing and say nothing.
        unlocks->Unlock(*controller);
        subscriptions.push_back(controller->missionStarted().Subscribe(
            [this](const Eco::MissionStartedEventArgs& e) { journal.push_back("started " + e.started->objective()); }));
        subscriptions.push_back(controller->missionUpdated().Subscribe([this](const Eco::MissionUpdatedEventArgs& e) {
            // A mission without a time limit has an empty status, which is why the expected lines
            // of such missions read "updated " with nothing after it.
            journal.push_back("updated " + e.microMission->status());
        }));
        subscriptions.push_back(controller->missionSucceded().Subscribe([this](const Eco::MissionUpdatedEventArgs& e) {
            journal.push_back("succeeded " + std::to_string(e.microMission->reward().amount()));
        }));
        subscriptions.push_back(controller->missionStopped().Subscribe(
            [this](const Eco::MissionUpdatedEventArgs&) { journal.push_back("stopped"); }));
    }
    void TearDown() override {
        // The listeners capture the fixture, so they go before the controller does. The types are
        // reset after that, when no controller is left that could start a mission.
        subscriptions.clear();
        controller.reset();
        Eco::AbstractMicroMission::ResetTypeForTests();
        Eco::TimedAbstractMicroMission::ResetTypeForTests();
        Eco::BudgetedLootTableEntry::ResetTypeForTests();
        EconomyFixture::TearDown();
    }

    // One group of missions, each with budget 10 unless given.
    std::vector<CountParameters*> Set(std::vector<CountParameters> missions) {
        auto group = std::make_shared<CountGroup>();
        group->ImportMissionParameters(std::move(missions));
        // Replaces the earlier groups. Pointers returned by a previous call must not be used after
        // this.
        provider->_missionGroups = {group};
        std::vector<CountParameters*> result;
        // The pointers refer to the group's own copies and not to the arguments, so a change made
        // through them is seen by the controller at the next draw.
        for (auto& mission : group->_missions)
            result.push_back(&mission);
        return result;
    }
    // Needs a running mission, since it dereferences the current one without a check. A mission of
    // another kind would make the cast throw.
    CountMission& Current() { return dynamic_cast<CountMission&>(*controller->current()); }
    // Hands over the lines and leaves the journal empty, so each check covers just what happened
    // since the one before. Calling it without using the result discards the setup's events.
    std::vector<std::string> Journal() { return std::exchange(journal, {}); }

    std::shared_ptr<Eco::ValueConversions> conversions = std::make_shared<Eco::ValueConversions>();
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::CurrencyLootParameters> coinLoot = std::make_shared<Eco::CurrencyLootParameters>();
    Vellgate::TestSupport::BonusEffectSizes bonus;
    Eco::BudgetedLootTable table;
    std::shared_ptr<Eco::UnlockService> unlocks;
    std::shared_ptr<Eco::MicroMissionParameters> provider;
    std::shared_ptr<Eco::MicroMissions> controller;
    std::vector<Engine::Subscription> subscriptions;
    FakeRun run;
};

TEST_F(MicroMissionsTest, MissingProviderAndTheLoggedErrors) {
    try {
        Eco::MicroMissions(nullptr, unlocks);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "missionProvider");
    }
    EXPECT_EQ(controller->unlockKey(), "MICRO_MISSION_UNLOCK");

    Set({CountParameters("A", 10, &table)});
    controller->Start(run);
    CountMission& mission = Current();
    Journal();
    FakeRun other;
    // A second start is refused even for a different run, and the mission already running is kept.
    controller->Start(other);
    EXPECT_EQ(controller->current(), &mission);

    // A kind reporting with another mission as the sender is ignored.
    CountMission stranger(run, 0.0f, 10, &table, 3.0f);
    // The event comes from the current mission but names the stranger. The controller compares the
    // sender with its current mission, logs an error for each of the three reports and neither
    // pays nor stops.
    mission.RaiseSucceeded(stranger);
    mission.RaiseFailed(stranger);
    mission.RaiseUpdated(stranger);
    EXPECT_EQ(controller->current(), &mission);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "error [MicroMissions] Start: Already started.",
                             "error [MicroMissions] OnMissionSucceeded: sender is not current mission.",
                             "error [MicroMissions] OnMissionFailed: sender is not current mission.",
                             "error [MicroMissions] OnMissionUpdated: sender is not current mission.",
                         }));
    EXPECT_EQ(Balance(coins), 0);
}

TEST_F(MicroMissionsTest, LockedOrNoneStartableStartsNothing) {
    auto missions = Set({CountParameters("A", 10, &table), CountParameters("B", 10, &table)});
    // Without an unlock service the controller counts as locked, and Start returns without an
    // error.
    Eco::MicroMissions neverUnlocked(provider, nullptr);
    EXPECT_FALSE(neverUnlocked.areMicroMissionsUnlocked());
    neverUnlocked.Start(run);
    EXPECT_EQ(neverUnlocked.current(), nullptr);

    // Both missions refuse, so there is nothing to draw from, and no mission may be created just
    // to find that out.
    missions[0]->canStart = missions[1]->canStart = false;
    controller->Start(run);
    EXPECT_EQ(controller->current(), nullptr);
    EXPECT_EQ(missions[0]->starts + missions[1]->starts, 0);
    // Clearing the groups frees their missions: nothing is read from them after it.
    provider->_missionGroups.clear();
    controller->Start(run);
    EXPECT_EQ(controller->current(), nullptr);
    // Neither being locked nor having no candidate is treated as an error: no event and no log
    // line.
    EXPECT_TRUE(journal.empty());
}

TEST_F(MicroMissionsTest, TheDrawIsUniformOverTheStartableMissions) {
    auto missions = Set({CountParameters("A", 10, &table), CountParameters("B", 10, &table),
                         CountParameters("C", 10, &table), CountParameters("D", 10, &table)});
    missions[1]->canStart = false;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        controller->Start(run);
        // Needed in every round, because a start while a mission is running is refused and would
        // add no draw.
        controller->Stop();
    }
    EXPECT_EQ(missions[1]->starts, 0);
    // Three missions share 3000 draws, so about 1000 each. The tolerance of 120 is more than four
    // standard deviations (about 26), wide enough for chance and narrow enough to show a skewed
    // draw.
    for (int i : {0, 2, 3})
        EXPECT_NEAR(missions[i]->starts, draws / 3, 120) << missions[i]->name;
    // The sum equals the number of draws, so every start did create a mission.
    EXPECT_EQ(missions[0]->starts + missions[2]->starts + missions[3]->starts, draws);
}

TEST_F(MicroMissionsTest, TheRewardIsRolledAtCreationWithTheBonus) {
    struct Row {
        double bonus;
        int expected;
    };
    Set({CountParameters("A", 10, &table)});
    // The middle and last rows land on halves: 10 x 1.25 = 12.5 becomes 12 and 10 x 1.35 = 13.5
    // becomes 14. Together they pin the rounding, since cutting off would give 13 in the last row
    // and rounding halves up would give 13 in the middle one.
    for (const Row row : {Row{0.0, 10}, Row{0.25, 12}, Row{0.35, 14}}) {
        SCOPED_TRACE(row.bonus);
        Eco::AbstractMicroMission::InitializeType([this] { return bonus.service; });
        bonus.Set<Vellgate::Crew::QuestRewardBonusEffect>(static_cast<float>(row.bonus));
        controller->Start(run);
        EXPECT_EQ(controller->current()->reward().amount(), row.expected);
        EXPECT_FLOAT_EQ(controller->current()->appliedBonus(), static_cast<float>(row.bonus));
        // Raised while the mission is running. A reward worked out on each read would now be 20.
        bonus.Set<Vellgate::Crew::QuestRewardBonusEffect>(1.0f); // the reward stays what it was at creation
        EXPECT_EQ(controller->current()->reward().amount(), row.expected);
        controller->Stop();
    }
}

TEST_F(MicroMissionsTest, SuccessRaisesPaysOnceAndStopsQuietly) {
    Set({CountParameters("A", 10, &table)});
    controller->Start(run);
    CountMission& mission = Current();
    // The goal is 3, so 2 leaves the mission running and the next 5 overshoots. That makes two
    // updates and a single success.
    mission.Count(2);
    mission.Count(5); // passes the goal: one success
    // The mission is still read after the controller has let go of it as the current one, so the
    // object has to outlive its own success event.
    EXPECT_EQ(mission.state(), Eco::MissionState::Succeeded);
    EXPECT_EQ(controller->current(), nullptr);
    // The success is announced before the payout is booked, and there is no "stopped" line,
    // because a finished mission is not reported as stopped too.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"started Count", "updated ", "updated ", "succeeded 10",
                                                   "analytics earned MicroMissions [(10xCoins)]"}));
    // A second success from the same mission, and the run's end, pay nothing more.
    mission.RaiseSucceeded(mission);
    // Progress after the success is ignored and does not even raise an update.
    mission.Count(1);
    controller->Stop();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Balance(coins), 10);
}

TEST_F(MicroMissionsTest, AThrowingSuccessListenerDoesNotStopThePayout) {
    Set({CountParameters("A", 10, &table)});
    // Its place at the front of the vector affects only when the subscription is released. On the
    // event itself it is added after the fixture's own listener.
    subscriptions.insert(subscriptions.begin(),
                         controller->missionSucceded().Subscribe(
                             [](const Eco::MissionUpdatedEventArgs&) { throw std::runtime_error("listener broke"); }));
    controller->Start(run);
    Current().Count(3);
    // The lines are searched for one by one and not compared as a list, so the test does not fix
    // where the error stands among the events.
    const auto logged = Journal();
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "error [MicroMissions] A listener of missionSucceded failed: listener broke"),
              logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "succeeded 10"), logged.end());
    EXPECT_EQ(Balance(coins), 10);
    EXPECT_EQ(controller->current(), nullptr);
}

TEST_F(MicroMissionsTest, TheRunsEndFailsTheMissionOnce) {
    Set({CountParameters("A", 10, &table)});
    controller->Start(run);
    CountMission& mission = Current();
    Journal();
    controller->Stop();
    // With no current mission left, a second stop does nothing, so the journal holds one
    // "stopped".
    controller->Stop();
    EXPECT_EQ(mission.state(), Eco::MissionState::Failed);
    EXPECT_EQ(controller->current(), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"stopped"}));
    // Enough to reach the goal of 3, but a failed mission no longer counts, so nothing is paid.
    mission.Count(3);
    EXPECT_EQ(Balance(coins), 0);
    // The next pickup starts the next mission.
    controller->Start(run);
    EXPECT_NE(controller->current(), nullptr);
}

TEST_F(MicroMissionsTest, ATimeLimitCountsRunTimeOncePerSecond) {
    Set({CountParameters("A", 10, &table, 3.0f)});
    // The clock is moved before the start to show that the limit runs from the mission's start and
    // not from the run's: 1 + 3 = 4.
    run.time.setValue(1.0f);
    controller->Start(run);
    CountMission& mission = Current();
    EXPECT_FLOAT_EQ(mission.expireTime(), 4.0f);
    Journal();
    // The remaining time is rounded up, and an update is raised when the shown second is new: 1.5
    // leaves 2.5 and shows 3s, 1.7 still shows 3s and stays silent, 2.0 shows 2s, 2.2 is silent,
    // 3.9 leaves 0.1 and shows 1s, and 4.0 shows 0s and fails the mission.
    for (float t : {1.5f, 1.7f, 2.0f, 2.2f, 3.9f, 4.0f})
        run.time.setValue(t);
    EXPECT_EQ(mission.status(), "0s left");
    EXPECT_EQ(mission.state(), Eco::MissionState::Failed);
    EXPECT_EQ(controller->current(), nullptr);
    // The last update comes before the stop, so a display can show 0s before the mission goes
    // away.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"updated 3s left", "updated 2s left", "updated 1s left",
                                                   "updated 0s left", "stopped"}));
    // Time that passes after the failure must not reach the mission or the controller again.
    run.time.setValue(9.0f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(MicroMissionsTest, ALimitOfZeroOrLessNeverExpires) {
    // Zero and a negative value take the same path: no expiry time, no status text and no updates
    // as time passes.
    for (float limit : {0.0f, -2.0f}) {
        SCOPED_TRACE(limit);
        Set({CountParameters("A", 10, &table, limit)});
        controller->Start(run);
        CountMission& mission = Current();
        Journal();
        // Added to the current value because the run is shared by both rows: the clock reaches
        // 1000 in the first and 2000 in the second.
        run.time.setValue(run.time.value() + 1000.0f);
        EXPECT_EQ(mission.expireTime(), 0.0f);
        EXPECT_EQ(mission.status(), "");
        EXPECT_EQ(mission.state(), Eco::MissionState::Started);
        EXPECT_TRUE(Journal().empty());
        controller->Stop();
    }
}

TEST_F(MicroMissionsTest, AMissionWithABrokenRewardRollIsLeftOutOnce) {
    // A table without entries gives the reward roll nothing to pick, which is what breaks the
    // first mission.
    Eco::BudgetedLootTable empty;
    auto missions = Set({CountParameters("Broken", 10, &empty), CountParameters("B", 10, &table)});
    for (int i = 0; i < 6; ++i) {
        controller->Start(run);
        // A start must still end with a running mission when the broken one is drawn, so the
        // controller has to go on to the other.
        ASSERT_NE(controller->current(), nullptr);
        EXPECT_EQ(controller->current()->reward().amount(), 10);
        controller->Stop();
    }
    // All six starts ended with the working mission.
    EXPECT_EQ(missions[1]->starts, 6);
    int logged = 0;
    for (const auto& line : journal)
        if (line.starts_with("error [MicroMissions] A mission of the set cannot start")) ++logged;
    // The broken mission is reported the first time it is drawn and then left out of later draws.
    // The check needs it to be drawn at least once in the six starts, which the fixed seed makes
    // repeatable.
    EXPECT_EQ(logged, 1);
}

} // namespace
