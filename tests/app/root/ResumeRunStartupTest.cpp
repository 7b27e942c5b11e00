// A normal run stopped by a killed process, through the real composition
// root: the next start goes back into it where it stopped, unless its
// record cannot belong to this build's run; a resumed run pays once. A
// tutorial run leaves no record.

#include <gtest/gtest.h>

#include "StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppRunState.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/loop/FrameLoop.h"
#include "level/generation/LevelTreeNode.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/level/ILevel.h"


#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Persistence::Save::ResumeRunSaveData;

// What the interrupted run had when its record was written.
struct Stopped {
    std::string runId;
    Level::LevelWorld world{};
    Level::LevelZone zone{};
    int distance = 0;
    int score = 0;
    int coins = 0;
};

// The record rebuilt with changed level and milestone parts, as an
// edited or damaged file would hold it.
void Rewrite(ResumeRunSaveData& record,
             const std::function<void(Persistence::Save::LevelCollection&, Persistence::Save::MilestoneCollection&)>& change) {
    Persistence::Save::LevelCollection level = record.savedLevelData().value_or(Persistence::Save::LevelCollection{});
    Persistence::Save::MilestoneCollection milestones =
        record.savedMilestoneData().value_or(Persistence::Save::MilestoneCollection{});
    change(level, milestones);
    ResumeRunSaveData rebuilt(record.savedRunData(), record.savedGameSpeedData(), record.savedRunAnalyticsData(), level,
                              milestones, record.gameMode());
    rebuilt.runId = record.runId;
    record = std::move(rebuilt);
}

// One installation: its data folder lives as long as the session.
class Session {
public:
    Session() : game("resume-run") {}

    static Run::IGameController& Controller() { return *Service::Get<Run::IGameController>(); }
    static Persistence::Save::ISaveGame& Save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    static Economy::Wallet& Wallet() { return *Service::Get<Economy::Wallet>(); }
    static Economy::CoinParameters& Coins() { return *Service::Get<Economy::CurrencyData>()->coinParameters(); }

    template <class State>
    bool In() const {
        auto* machine = game.machine();
        return machine && dynamic_cast<State*>(machine->currentState());
    }
    bool InNormalRun() const {
        auto* runState = game.machine() ? dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }
    // The platform pauses the game (the save game writes both files), then
    // lets it go on.
    void PauseAndResumeApplication() {
        Engine::FrameLoop::active()->PostPause(true);
        game.Step();
        Engine::FrameLoop::active()->PostPause(false);
        game.Step();
    }

    // A new run played for a few seconds with some coins picked up; its
    // record is written (as the in-run screen asks on losing focus) and the
    // files saved by the platform's pause. `edit` may change the record or
    // the statistics before that save.
    Stopped InterruptRun(const std::function<void(ResumeRunSaveData&)>& edit = {}) {
        game.Start();
        EXPECT_GT(game.StepUntilMenu(600), 0);
        // A returning player: a tutorial run is never resumed.
        EXPECT_TRUE(game.FinishPrimaryTutorial());
        EXPECT_GT(game.StepUntilMenu(600), 0);
        EXPECT_TRUE(Controller().TryStartNewRun(Run::RunIntro::Skip, false));
        EXPECT_TRUE(StepUntil([this] { return InNormalRun(); }, 600));
        // A few seconds: the unsteered runner of a normal run meets its
        // first obstacle later.
        game.Step(300);
        EXPECT_TRUE(InNormalRun()) << "the runner is still running";
        Run::IRunData* data = Controller().runData();
        EXPECT_NE(data, nullptr);
        if (!data) return {};
        data->AddCurrency(Coins(), 25);
        Controller().SaveResumeRunData();
        ResumeRunSaveData& record = Save().device().resumeRunData;
        EXPECT_TRUE(record.DoesSaveExists()) << "a record this start wrote is resumable by it";
        Stopped stopped;
        stopped.runId = Controller().currentRun()->runId();
        if (record.savedLevelData()) {
            stopped.world = record.savedLevelData()->world;
            stopped.zone = record.savedLevelData()->zone;
        }
        if (record.savedRunData()) {
            stopped.distance = record.savedRunData()->totalDistance;
            stopped.score = record.savedRunData()->score;
        }
        // The 25 and whatever the runner picked up on the track so far.
        for (const auto& [kind, amount] : data->currencyAmount())
            if (kind == &Coins()) stopped.coins += amount;
        if (edit) edit(record);
        PauseAndResumeApplication();
        return stopped;
    }

    // The run current after restart when it continues a saved one.
    Run::IRun* ResumedRun() const {
        if (!In<App::States::AppRunState>()) return nullptr;
        Run::IRun* run = Controller().currentRun();
        return run && run->resumeRunData() ? run : nullptr;
    }
    // True when the restart reached the menu and stayed there without
    // resuming anything.
    bool StartsAfresh() {
        if (game.StepUntilMenu(600) < 0) return false;
        game.Step(120);
        return In<App::States::AppMenuState>() && !ResumedRun();
    }

    StartupHarness game;
};

TEST(ResumeRunStartup, AKilledRunGoesOnWhereItStoppedAndPaysOnce) {
    Session session;
    StartupHarness& game = session.game;
    const auto Controller = [] () -> Run::IGameController& { return Session::Controller(); };
    const auto Save = [] () -> Persistence::Save::ISaveGame& { return Session::Save(); };
    const auto Wallet = [] () -> Economy::Wallet& { return Session::Wallet(); };
    const auto Coins = [] () -> Economy::CoinParameters& { return Session::Coins(); };
    const Stopped stopped = session.InterruptRun();
    ASSERT_GT(stopped.distance, 0) << "the run covered some distance before it was stopped";
    const int balanceBefore = Wallet().GetCurrencyAmount(Coins());

    game.Restart();
    ASSERT_TRUE(session.StepUntil([&] { return session.ResumedRun() != nullptr; }, 900)) << "the restart goes back into the run";
    Run::IRun& run = *session.ResumedRun();
    EXPECT_EQ(run.runId(), stopped.runId);
    const Level::Generation::LevelTreeNode* first = run.level()->currentNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->world, stopped.world);
    EXPECT_EQ(first->zone, stopped.zone);
    EXPECT_FLOAT_EQ(first->startDistance, stopped.distance * 3.0f) << "the resume chunk lies at the saved distance";
    EXPECT_GE(run.runData()->totalDistance().value(), stopped.distance);
    EXPECT_GE(run.runData()->score().value(), stopped.score);
    EXPECT_EQ(Save().device().resumeRunData.savedRunData(), std::nullopt) << "the stored record is taken once";
    int carried = 0;
    for (const auto& [kind, amount] : run.runData()->currencyAmount())
        if (kind == &Coins()) carried += amount;
    EXPECT_EQ(carried, stopped.coins);

    Controller().ResumeRun();
    game.Step(30);
    int runCoins = 0;
    for (const auto& [kind, amount] : run.runData()->currencyAmount())
        if (kind == &Coins()) runCoins += amount;
    ASSERT_GE(runCoins, stopped.coins);
    Controller().EndRun();
    ASSERT_TRUE(session.StepUntil([&] { return session.In<App::States::AppMenuState>(); }, 1200));
    game.Step(60);
    const int balanceAfterRun = Wallet().GetCurrencyAmount(Coins());
    EXPECT_EQ(balanceAfterRun, balanceBefore + runCoins) << "the carried coins are paid with the run";

    // Killed again after the payout: nothing to resume, nothing paid twice.
    game.Restart();
    EXPECT_TRUE(session.StartsAfresh());
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balanceAfterRun);
}

TEST(ResumeRunStartup, ARecordThatCannotBeThisBuildsRunStartsAfresh) {
    using Persistence::Save::LevelCollection;
    using Persistence::Save::MilestoneCollection;
    struct Case {
        const char* name;
        std::function<void(Session&, ResumeRunSaveData&)> edit;
    };
    const std::vector<Case> cases = {
        {"its run was paid already",
         [](Session&, ResumeRunSaveData& record) { Session::Save().stats().setLastPaidRunId(record.runId); }},
        {"the game was updated since",
         [](Session& session, ResumeRunSaveData&) { session.game.settings.applicationVersion += ".1"; }},
        {"its next milestone is beyond reach",
         [](Session&, ResumeRunSaveData& record) {
             Rewrite(record, [](LevelCollection&, MilestoneCollection& m) { m.nextMilestone = 1000000; });
         }},
        {"its next milestone is before the first",
         [](Session&, ResumeRunSaveData& record) {
             Rewrite(record, [](LevelCollection&, MilestoneCollection& m) { m.nextMilestone = 1; });
         }},
        {"its zone is none",
         [](Session&, ResumeRunSaveData& record) {
             Rewrite(record, [](LevelCollection& l, MilestoneCollection&) { l.zone = Level::LevelZone::None; });
         }},
        {"its zone is two zones",
         [](Session&, ResumeRunSaveData& record) {
             Rewrite(record, [](LevelCollection& l, MilestoneCollection&) {
                 l.zone = l.zone | static_cast<Level::LevelZone>(static_cast<int>(l.zone) << 1);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        session.InterruptRun([&](ResumeRunSaveData& record) { c.edit(session, record); });
        session.game.Restart();
        EXPECT_TRUE(session.StartsAfresh());
    }
}

// A new player's first run is the tutorial: neither its start nor losing
// focus writes a record, so a killed process starts it over.
TEST(ResumeRunStartup, ATutorialRunLeavesNoRecordToResume) {
    Session session;
    StartupHarness& game = session.game;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_TRUE(Session::Controller().TryStartNewRun(Run::RunIntro::Skip, false));
    ASSERT_TRUE(session.StepUntil([&] { return session.InNormalRun(); }, 600));
    game.Step(300);
    EXPECT_FALSE(Session::Save().device().resumeRunData.DoesSaveExists()) << "none from the run's start";
    Session::Controller().SaveResumeRunData();
    EXPECT_FALSE(Session::Save().device().resumeRunData.DoesSaveExists()) << "none on losing focus";
    session.PauseAndResumeApplication();
    game.Restart();
    EXPECT_TRUE(session.StartsAfresh());
}

} // namespace
} // namespace Vellgate::Tests
