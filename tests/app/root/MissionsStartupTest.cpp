// The hideout missions through the real composition root: a mission started
// with its crew keeps running across restarts (a new composition over the
// same files), finishes at the first tick after its end, pays by the saved
// crew's strength, cools down and leaves its slot to a new mission; a start
// or claim undone by a kill before the next save, and there once after it.

#include "MissionsFlow.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/VirtualClock.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "test-backend/NtpResponder.h"
#include "test-backend/TestBackend.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;
using Hideout::Missions::MissionService;

// Runs hideout missions through real starts, saves and restarts, and checks the remaining times,
// balances and slot states that come back. The helpers look up services on each call, because a
// restart builds a new composition and references from before it must not be used again. The tests
// share one sequence: unlock missions, write the hour-long entry into the save data, save,
// restart, and only then start a crew. The first two tests move a virtual clock by hand, while the
// clock fixture adds a local time responder to switch from device time to true time.
struct MissionGame : MissionsFlow {
    using MissionsFlow::MissionsFlow;

    int Coins() {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Economy::CurrencyParameters::allCurrencies().at("coins"));
    }
    // Unlocks the character on every call, since an unlock that was not saved is lost with a
    // restart. The assignee goes into the first team place, so the slot's mission must have at
    // least one. The kill test spends the start price in a separate call.
    bool StartWithNilo(std::size_t i = 0) {
        Character("CharNilo").Unlock();
        Slot(i).pendingAssignees()[0] = &Character("CharNilo");
        return missions().TryStartMission(Slot(i));
    }
};

TEST(MissionsStartup, AMissionRunsOnAcrossRestartsAndPaysByTheSavedCrewsStrength) {
    MissionGame g("missions-restart");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    ASSERT_EQ(g.missions().currentMissions().size(), 2u) << "filled as the room gained its slots";
    // This changes only the save data, not the live slot, so the save and restart below must come
    // before the slot is used. The rebuilt id is the entry's id followed by the default seed 7.
    g.PutHourMissionIntoSlot(0);
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_EQ(g.Slot(0).assignmentId(), std::string(HourEntry) + "7") << "rebuilt from its record";
    ASSERT_TRUE(g.StartWithNilo());
    const TimeSpan started = g.Slot(0).timeRemaining();
    EXPECT_LE(started, TimeSpan::FromMinutes(60));
    ASSERT_TRUE(g.save().Save());

    // The start was saved before the time passes, so the next composition can work out the rest
    // from the record. With 60 minutes at the start, the value after the restart must lie above 39
    // and at most at 40; the spare minute covers time used by the restart itself.
    g.Pass(TimeSpan::FromMinutes(20));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    const TimeSpan left = g.Slot(0).timeRemaining();
    EXPECT_LE(left, started - TimeSpan::FromMinutes(20));
    EXPECT_GT(left, started - TimeSpan::FromMinutes(21)) << "40 minutes left";
    EXPECT_FALSE(g.Character("CharNilo").isAssignable()) << "the crew is busy";
    auto* payload = Service::Get<App::States::AppLoadingStatePayload>().get();
    EXPECT_FALSE(payload->canClaimMissionBreadcrumb->enabledOverride().value_or(false));

    // Together with the earlier 20 minutes this makes 90 since the start, 30 past the end. The
    // clock moves before the restart, so the mission ends while no game is running and is found
    // finished on the way to the menu.
    g.Pass(TimeSpan::FromMinutes(70));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_EQ(payload = Service::Get<App::States::AppLoadingStatePayload>().get(), payload);
    EXPECT_TRUE(payload->canClaimMissionBreadcrumb->enabledOverride().value_or(false)) << "the first tick finished it";
    EXPECT_TRUE(payload->canStartMissionBreadcrumb->enabledOverride().value_or(false));
    MissionAssignment& done = g.Slot(0);
    // Nobody was assigned since the restart, so any strength here has to come from the saved
    // record.
    const int power = g.missions().CalculateAssignment(done).totalStrength();
    EXPECT_GT(power, 0) << "the saved crew's strength";
    int expected = 0;
    // Adds up the coin rewards this crew reaches. A requirement equal to the strength counts: with
    // strength 50, rewards requiring 40 and 50 are paid and one requiring 60 is not.
    for (const auto& reward : done.mission().reward())
        if (reward.powerRequirement() <= power && reward.loot().parameters()->name() == "CoinsReward")
            expected += reward.loot().amount();
    const int coins = g.Coins();
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(g.missions().TryClaimMission(done, paid));
    EXPECT_EQ(g.Coins(), coins + expected);
    EXPECT_TRUE(g.Character("CharNilo").isAssignable()) << "freed by the claim";
    EXPECT_FALSE(g.missions().canClaimMission()) << "cooling down";
    EXPECT_FALSE(g.missions().TryClaimMission(done, paid));
    EXPECT_EQ(g.Coins(), coins + expected);

    // Keeps the finished mission's id for comparison once the slot is refilled. From there on the
    // checks go through Slot(0) again, because done refers to the old mission.
    const std::string id = done.assignmentId();
    // One minute more than the 30 that the clock test below allows a cooldown at most. Moving the
    // clocks does not refill the slot by itself; the steps after it let the game do so.
    g.Pass(TimeSpan::FromMinutes(31));
    g.game.Step(70);
    ASSERT_NE(g.missions().currentMissions()[0], nullptr);
    EXPECT_NE(g.Slot(0).assignmentId(), id) << "a new mission after the cooldown";
    EXPECT_EQ(g.Slot(0).currentIndex(), 0);
    EXPECT_EQ(g.save().hideout().GetMissionData(id), nullptr);
}

// The start (and its price) and the claim live in memory until the save
// writes them: a kill before it leaves the balance and the mission as they
// were, a save keeps each once.
TEST(MissionsStartup, AKillBeforeTheSaveUndoesAStartAndAClaim) {
    MissionGame g("missions-kill");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.UnlockMissions();
    g.PutHourMissionIntoSlot(0);
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    const int coins = g.Coins();
    // Earns exactly the price first, so the start does not depend on the balance at hand, and
    // returns the balance between earning and spending. With 100 coins and a price of 30 it
    // returns 130, and 100 are left after the spend.
    auto start = [&g] {
        const Economy::CurrencyItem price = g.missions().GetMissionStartPrice(g.Slot(0));
        Service::Get<Economy::Wallet>()->Earn("Test", {price});
        const int before = g.Coins();
        EXPECT_TRUE(g.StartWithNilo());
        EXPECT_TRUE(Service::Get<Economy::Wallet>()->TrySpend("Test", "MissionStart", {price}));
        return before;
    };
    start();
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_EQ(g.Coins(), coins);
    EXPECT_FALSE(g.Slot(0).hasBeenStarted());

    // The kill also dropped the unsaved earnings and crew, so the whole start is repeated, this
    // time followed by a save.
    const int before = start();
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.Slot(0).hasBeenStarted());
    const int afterStart = g.Coins();
    EXPECT_LT(afterStart, before) << "paid once";

    // One minute past the mission's hour; the two steps let the running game finish it so that it
    // can be claimed.
    g.Pass(TimeSpan::FromMinutes(61));
    g.game.Step(2);
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(g.missions().TryClaimMission(g.Slot(0), paid));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_EQ(g.Coins(), afterStart);
    EXPECT_FALSE(g.Slot(0).onCooldown()) << "the claim is undone";
    // Claimable without passing more time: the start was saved and the device clock keeps its 61
    // minutes across the restart, so the mission is finished again by the time the menu is
    // reached.
    ASSERT_TRUE(g.missions().TryClaimMission(g.Slot(0), paid));
    const int claimed = g.Coins();
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_EQ(g.Coins(), claimed);
    EXPECT_TRUE(g.Slot(0).onCooldown());
    EXPECT_FALSE(g.missions().TryClaimMission(g.Slot(0), paid)) << "once";
}

// The trusted clock against the test backend's SNTP responder: a start
// offline on a device clock two days off, then the true time arriving.
class MissionClockTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.Start();
        // Names the loopback host as the time server, so synchronising reaches the local
        // responder, whose port Boot hands to the game.
        backend->Script("/api/v2/settings",
                        SettingsAnswer(R"({"result": {"timeSettings": {"ntpServers": ["127.0.0.1"]}}})"));
    }
    void TearDown() override { responder.Stop(); }
    // Offline (the responder silent) on a device clock off by skew, slots 0 and 1 holding the hour-long entry.
    void Boot(MissionGame& g, TimeSpan skew) {
        // Must come before the start, or the game could synchronise at once and the missions would
        // not be stored in skewed device time.
        responder.setMode(0, Tools::TestBackend::NtpMode::Silent);
        // Based on the machine's real time, so that the skew is the whole difference from the true
        // time checked later. It replaces the fixed-date clock from the constructor, and tests
        // move the device through g.clock afterwards.
        g.clock =
            std::make_shared<Engine::VirtualClock>(Engine::MachineClock().utcNow() + skew, TimeSpan::FromHours(2));
        g.game.UseTestNetwork(backend->httpUrl("/"), responder.port(), g.clock);
        g.game.Start();
        ASSERT_GT(g.game.StepUntilMenu(600, true), 0);
        g.UnlockMissions();
        g.PutHourMissionIntoSlot(0);
        // The seed is part of the record's key, so slot 1 needs one other than slot 0's 7; with
        // equal seeds both slots would write to the same record.
        g.PutHourMissionIntoSlot(1, 8);
        ASSERT_TRUE(g.save().Save());
        g.game.Restart();
        ASSERT_GT(g.game.StepUntilMenu(600, true), 0);
    }
    // The responder answers and a resume synchronises again.
    void TrueTimeArrives(MissionGame& g) {
        responder.setMode(0, Tools::TestBackend::NtpMode::Good);
        g.game.runtime->loop().PostPause(true);
        g.game.Step();
        g.game.runtime->loop().PostPause(false);
        auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
        // The answer arrives in real time rather than in game frames, hence the short sleep
        // between steps. The loop ends as soon as the clock is synchronised and gives up after 200
        // rounds.
        for (int i = 0; i < 200 && !clock->isSynchronized(); ++i) {
            g.game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(clock->isSynchronized());
    }

    Tools::TestBackend::NtpResponder responder;
};

// Stores a cooldown, a running mission and a refresh time while the device is two days ahead, then
// lets the time fall back. Taken as stored, the hour-long mission would have two days and an hour
// left; it must show at most its 60 minutes.
TEST_F(MissionClockTest, TimesStoredWhileTheDeviceRanAheadNeverOutlastTheirLength) {
    MissionGame g("missions-ahead");
    Boot(g, TimeSpan::FromDays(2));
    ASSERT_TRUE(g.StartWithNilo(0));
    // Ends the mission directly, without passing its hour, so that the claim can put slot 0 on
    // cooldown.
    g.Slot(0).FinishMission(std::nullopt);
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(g.missions().TryClaimMission(g.Slot(0), paid));
    // Has to follow the claim, which frees the same character for the second slot.
    ASSERT_TRUE(g.StartWithNilo(1));
    g.missions().TryUpdateNextMissionRefreshTime();
    TrueTimeArrives(g);

    const Engine::DateTime now = Service::Get<Online::IDateTimeProvider>()->utcNow();
    EXPECT_LT(std::abs((now - Engine::MachineClock().utcNow()).totalSeconds()), 10.0);
    EXPECT_LE(g.Slot(1).timeRemaining(), TimeSpan::FromMinutes(60));
    EXPECT_GT(g.Slot(1).timeRemaining(), TimeSpan::FromMinutes(59));
    EXPECT_LE(g.Slot(0).cooldownTimeRemaining(), TimeSpan::FromMinutes(30));
    EXPECT_FALSE(g.missions().TryRefreshMissions());
    EXPECT_EQ(g.missions().nextRefreshTime(), now.date().AddDays(1)) << "the next true midnight";

    // Synchronised, the device clock moving changes no remaining time, also across a restart on this boot.
    const TimeSpan left = g.Slot(1).timeRemaining();
    // No step runs between the moves, so the remaining time must match exactly. The device goes
    // from two days ahead to three and then to one, and is still a day off when the restart below
    // reads the save.
    for (const TimeSpan move : {TimeSpan::FromDays(1), TimeSpan::FromDays(-2)}) {
        g.clock->setUtcNow(g.clock->utcNow() + move);
        EXPECT_EQ(g.Slot(1).timeRemaining(), left);
    }
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_GT(g.game.StepUntilMenu(600, true), 0);
    EXPECT_LE(g.Slot(1).timeRemaining(), left);
    EXPECT_GT(g.Slot(1).timeRemaining(), left - TimeSpan::FromMinutes(1));
}

// The opposite jump: an hour-long mission started two days behind is about 47 hours past its end
// once the true time arrives.
TEST_F(MissionClockTest, MissionsStartedWhileTheDeviceRanBehindFinishAtTheJump) {
    MissionGame g("missions-behind");
    Boot(g, TimeSpan::FromDays(-2));
    ASSERT_TRUE(g.StartWithNilo(0));
    TrueTimeArrives(g);
    // The remaining time goes below zero instead of stopping there; the steps that follow give the
    // game time to mark the mission as claimable.
    EXPECT_LT(g.Slot(0).timeRemaining(), TimeSpan::Zero);
    g.game.Step(70);
    EXPECT_TRUE(g.missions().canClaimMission());
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(g.missions().TryClaimMission(g.Slot(0), paid));
    EXPECT_FALSE(g.missions().TryClaimMission(g.Slot(0), paid)) << "a second claim is refused";
}

} // namespace
} // namespace Vellgate::Tests
