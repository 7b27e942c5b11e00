// The research room through the real composition root: its slots over the
// payload's research data, registered with the assignment service and
// holding their characters; a started research counts on the trusted
// clock, not the device's, and one that ended while the game was closed is
// finished after the restart with its claim badge on; a claim pays a robot
// of the character's colour not owned yet, then the alternative reward, and
// pays once across a kill.

#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/Wallet.h"
#include "engine/platform/VirtualClock.h"
#include "hideout/ResearchRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;

struct ResearchGame {
    explicit ResearchGame(const char* name) : game(name) { game.settings.deviceClock = clock; }

    bool Menu() { return game.StepUntilMenu(600) > 0; }
    // Time passes on the device and on the real-time counter the trusted clock runs on.
    void Pass(TimeSpan span) {
        clock->Advance(span);
        game.realTime += span.totalSeconds();
    }
    Hideout::ResearchRoom& room() { return *Service::Get<Hideout::ResearchRoom>(); }
    Hideout::ResearchRoom::AssignmentInfo& Slot(std::size_t index) { return *room().GetResearchInfo().at(index); }
    // A second character free, so the runner may go; the price of every slot in the wallet.
    void ReadyToStart() {
        auto characters = Service::Get<Crew::ICharacterDataService>();
        Economy::Loot(characters->Get("CharNilo").characterLootParameter(), 1).Payout("Test");
        auto wallet = Service::Get<Economy::Wallet>();
        for (const auto& slot : room().GetResearchInfo())
            wallet->Earn("Test", slot->researchCost());
    }

    // Slot 0's research started `ago` before now with the stars `level`, holding its character.
    void Started(int level, TimeSpan ago) {
        auto& hideout = Service::Get<Persistence::Save::ISaveGame>()->hideout();
        const DateTime start = Service::Get<Online::IDateTimeProvider>()->utcNow() - ago;
        hideout.SetResearchAssignmentState(Slot(0).data().id(),
                                           Hideout::Upgrades::ResearchAssignmentState(level, start, start));
        ASSERT_TRUE(Service::Get<Hideout::Assignments::AssignmentService>()->TryAssign<Hideout::IResearchAssignee>(
            *Slot(0).assignee(), Slot(0).assignment(), -1));
    }
    // What a claim can pay: the robots unlocked and the wallet's robot blueprints.
    std::string Paid() {
        std::string paid;
        for (Crew::IRobotData* robot : Service::Get<Crew::Robots::RobotService>()->GetRobots())
            if (robot->isUnlocked()) paid += robot->id() + " ";
        auto wallet = Service::Get<Economy::Wallet>();
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            if (id == "robotBlueprints") paid += std::to_string(wallet->GetCurrencyAmount(*currency)) + " blueprints";
        return paid;
    }

    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), TimeSpan::FromSeconds(100));
    StartupHarness game;
};

TEST(ResearchStartup, TheSlotsComeFromThePayloadAndRegisterWithTheAssignments) {
    ResearchGame g("research-bound");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    std::vector<std::string> slots;
    for (const auto& slot : g.room().GetResearchInfo()) {
        slots.push_back(slot->data().id() + " " + (slot->assignee() ? slot->assignee()->assigneeId() : "none"));
        EXPECT_TRUE(assignments->IsRegistered(slot->data().id()));
        EXPECT_FALSE(slot->isStarted());
    }
    EXPECT_EQ(slots,
              (std::vector<std::string>{"ResearchRed CharAria", "ResearchYellow CharNilo", "ResearchBlue CharVesna"}));
    EXPECT_EQ(g.room().GetActiveResearch(), nullptr);
    EXPECT_FALSE(g.Slot(0).canStart()) << "the only unlocked character keeps running";
}

TEST(ResearchStartup, AResearchCountsOnTheTrustedClockAndOneThatEndedWhileClosedIsFinishedWithItsBadge) {
    ResearchGame g("research-clock");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.ReadyToStart();
    ASSERT_TRUE(g.Slot(0).canStart());
    ASSERT_TRUE(g.Slot(0).TryStart());
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    EXPECT_TRUE(assignments->IsAssigned(*g.Slot(0).assignee()));
    const TimeSpan total = g.Slot(0).totalTime();
    const TimeSpan left = g.Slot(0).timeLeft();
    EXPECT_LE(left, total);
    EXPECT_GT(left, total - TimeSpan::FromMinutes(1));

    g.clock->Advance(TimeSpan::FromDays(1));
    g.game.Step();
    EXPECT_GT(g.Slot(0).timeLeft(), total - TimeSpan::FromMinutes(1)) << "the device clock is not trusted";
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    // Closed for a day longer than the research: finished after the restart, its badge on.
    g.Pass(total + TimeSpan::FromDays(1));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_EQ(g.room().GetActiveResearch(), &g.Slot(0));
    EXPECT_EQ(g.Slot(0).timeLeft(), TimeSpan::Zero);
    EXPECT_FALSE(g.room().researching());
    ASSERT_NE(g.room().data().claimResearchBreadcrumb(), nullptr);
    EXPECT_EQ(g.room().data().claimResearchBreadcrumb()->enabledOverride(), std::optional<bool>(true));
    EXPECT_TRUE(assignments->IsAssigned(*g.Slot(0).assignee())) << "held until claimed";
}

TEST(ResearchStartup, AClaimPaysEachRobotOfTheColourThenTheAlternativeRewardAndPaysOnceAcrossAKill) {
    ResearchGame g("research-claim");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.ReadyToStart();
    ASSERT_EQ(g.Paid(), "0 blueprints");
    // One star at the start: no robot within it (the red robot has three), the entry's 10 robot blueprints.
    g.Started(1, TimeSpan::FromDays(2));
    std::optional<Hideout::ResearchReward> reward;
    ASSERT_TRUE(g.Slot(0).TryFinish(reward, true));
    EXPECT_EQ(reward->amount(), 10);
    EXPECT_EQ(g.Paid(), "10 blueprints");
    // Three stars at the start: the one enabled red robot (three stars) is paid; not the blue one, nor the
    // disabled red one.
    g.Started(3, TimeSpan::FromDays(2));
    ASSERT_TRUE(g.Slot(0).TryFinish(reward, true));
    const auto* robot = dynamic_cast<const Economy::RobotLootParameters*>(reward->parameters());
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->robotType()->id(), "RobotBolt");
    EXPECT_FALSE(g.Slot(0).isStarted());
    EXPECT_EQ(g.Paid(), "RobotBolt 10 blueprints");
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    // Every red robot owned: the entry's alternative reward, 30 robot blueprints (no bonus at room level 0).
    g.Started(3, TimeSpan::FromDays(2));
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    ASSERT_TRUE(g.Slot(0).TryFinish(reward, true));
    EXPECT_EQ(reward->amount(), 30);
    EXPECT_EQ(g.Paid(), "RobotBolt 40 blueprints");

    // Killed before the next save: the research is pending and nothing was paid.
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.Slot(0).isStarted());
    EXPECT_EQ(g.Slot(0).timeLeft(), TimeSpan::Zero);
    EXPECT_EQ(g.Paid(), "RobotBolt 10 blueprints");
    ASSERT_TRUE(g.Slot(0).TryFinish(reward, true));
    EXPECT_EQ(reward->amount(), 10) << "the start-up refresh saved the character's current stars";
    EXPECT_EQ(g.Paid(), "RobotBolt 20 blueprints");
    EXPECT_FALSE(g.Slot(0).TryFinish(reward, false)) << "no second claim";
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_FALSE(g.Slot(0).isStarted());
    EXPECT_EQ(g.Paid(), "RobotBolt 20 blueprints") << "paid once";
    EXPECT_FALSE(Service::Get<Hideout::Assignments::AssignmentService>()->IsAssigned(*g.Slot(0).assignee()));
}

} // namespace
} // namespace Vellgate::Tests
