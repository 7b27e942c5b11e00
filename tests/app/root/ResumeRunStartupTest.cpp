// A normal run stopped by a killed process, through the real composition
// root: the next start goes back into it where it stopped, unless its
// record cannot belong to this build's run; a resumed run pays once. A
// tutorial run leaves no record.

#include "StartupHarness.h"
#include "analytics/ISingleRunAnalytics.h"
#include "analytics/SingleRunAnalyticsData.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppRunState.h"
#include "core/logging/Log.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "level/generation/LevelTreeNode.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/RunDataCollection.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/SafeFileSystem.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/level/ILevel.h"
#include "run/level/Level.h"
#include "ui/run/RevivalPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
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
void Rewrite(
    ResumeRunSaveData& record,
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
    bool InNormalRun() const { return game.inNormalRun(); }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game.StepUntil(done, limit); }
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
    // the statistics in that save, after the run wrote its record.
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
        // The pause's save writes the running run's record afresh first; the
        // edit comes after that, as in a file changed on disk.
        Engine::Subscription editing;
        if (edit) editing = Save().saving().Subscribe([&] { edit(Save().device().resumeRunData); });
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
    const auto Controller = []() -> Run::IGameController& { return Session::Controller(); };
    const auto Save = []() -> Persistence::Save::ISaveGame& { return Session::Save(); };
    const auto Wallet = []() -> Economy::Wallet& { return Session::Wallet(); };
    const auto Coins = []() -> Economy::CoinParameters& { return Session::Coins(); };
    const Stopped stopped = session.InterruptRun();
    ASSERT_GT(stopped.distance, 0) << "the run covered some distance before it was stopped";
    const int balanceBefore = Wallet().GetCurrencyAmount(Coins());

    game.Restart();
    ASSERT_TRUE(session.StepUntil([&] { return session.ResumedRun() != nullptr; }, 900))
        << "the restart goes back into the run";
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

// A record whose currency names a kind no longer loaded (its stored id was
// renamed) keeps it: the resumed run carries it into its later records and
// pays it, once, under its id; the balance is there after a save and a
// load.
TEST(ResumeRunStartup, ACurrencyUnderAnUnknownStoredIdIsKeptAndPaidOnceUnderItsId) {
    Session session;
    StartupHarness& game = session.game;
    session.InterruptRun([](ResumeRunSaveData& record) {
        Persistence::Save::RunDataCollection data =
            record.savedRunData().value_or(Persistence::Save::RunDataCollection{});
        data.currencyPickedUp.push_back({"gems", 40});
        ResumeRunSaveData rebuilt(data, record.savedGameSpeedData(), record.savedRunAnalyticsData(),
                                  record.savedLevelData(), record.savedMilestoneData(), record.gameMode());
        rebuilt.runId = record.runId;
        record = std::move(rebuilt);
    });
    ASSERT_EQ(Session::Save().inventory().GetCurrencyCount("gems"), 0);

    game.Restart();
    ASSERT_TRUE(session.StepUntil([&] { return session.ResumedRun() != nullptr; }, 900));
    Run::IRun& run = *session.ResumedRun();
    EXPECT_EQ(run.runData()->unknownCurrencyAmounts(), (std::vector<std::pair<std::string, int>>{{"gems", 40}}));
    Session::Controller().SaveResumeRunData();
    const auto& rewritten = Session::Save().device().resumeRunData.savedRunData();
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_NE(std::find_if(rewritten->currencyPickedUp.begin(), rewritten->currencyPickedUp.end(),
                           [](const auto& pickup) { return pickup.Item1 == "gems" && pickup.Item2 == 40; }),
              rewritten->currencyPickedUp.end())
        << "the next record keeps it";

    Session::Controller().ResumeRun();
    game.Step(30);
    Session::Controller().EndRun();
    ASSERT_TRUE(session.StepUntil([&] { return session.In<App::States::AppMenuState>(); }, 1200));
    game.Step(60);
    EXPECT_EQ(Session::Save().inventory().GetCurrencyCount("gems"), 40);

    game.Restart();
    EXPECT_TRUE(session.StartsAfresh());
    EXPECT_EQ(Session::Save().inventory().GetCurrencyCount("gems"), 40) << "saved, loaded, and not paid again";
}

// The application quits (the window closed, SIGTERM) at a point of a run
// with coins collected: a run that can go on is resumed at the next start
// with every coin, and finishing it pays each coin once; one that cannot
// (its runner dead, its revive undecided) is stopped at the quit and its
// coins paid then; a run at game over was paid by it. Nothing is paid
// twice, even when the next start is killed after.
TEST(ResumeRunStartup, EveryQuitPointOfARunKeepsItsCoinsAndPaysThemOnce) {
    enum class Point { BeforeTheFirstCoin, MidRun, DuringTheDeath, DuringTheReviveDecision, WhileRevived, AtGameOver };
    struct Case {
        const char* name;
        Point point;
        bool resumes;
    } cases[] = {
        {"before the first coin", Point::BeforeTheFirstCoin, true},
        {"mid-run", Point::MidRun, true},
        {"during the death", Point::DuringTheDeath, false},
        {"during the revive decision", Point::DuringTheReviveDecision, false},
        {"while revived", Point::WhileRevived, true},
        {"at game over", Point::AtGameOver, false},
    };
    const auto runCoins = [](Run::IRun& run) {
        int coins = 0;
        for (const auto& [kind, amount] : run.runData()->currencyAmount())
            if (kind == &Session::Coins()) coins += amount;
        return coins;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        StartupHarness& game = session.game;
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        // A returning player: a tutorial run is never resumed.
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
        const bool revives = c.point == Point::DuringTheReviveDecision || c.point == Point::WhileRevived;
        if (revives) {
            // A revive is offered from the second run on, once the journey's
            // first reward is reached.
            ASSERT_TRUE(Session::Controller().TryStartNewRun(Run::RunIntro::Skip, false));
            ASSERT_TRUE(session.StepUntil([&] { return session.InNormalRun(); }, 600));
            Session::Controller().EndRun();
            ASSERT_TRUE(session.StepUntil([&] { return session.In<App::States::AppMenuState>(); }, 1200));
            Service::Get<LiveOps::Progression::IPlayersJourneyService>()->AccumulateScore(100);
            game.Step(60);
        }
        const int balanceBefore = Session::Wallet().GetCurrencyAmount(Session::Coins());
        ASSERT_TRUE(Session::Controller().TryStartNewRun(Run::RunIntro::Skip, false));
        Run::IRun* run = Session::Controller().currentRun();
        ASSERT_NE(run, nullptr);
        auto* level = dynamic_cast<Run::Level::Level*>(run->level());
        ASSERT_NE(level, nullptr);
        if (c.point != Point::BeforeTheFirstCoin) {
            ASSERT_TRUE(session.StepUntil([&] { return session.InNormalRun(); }, 600));
            game.Step(300);
            run->runData()->AddCurrency(Session::Coins(), 25);
        }
        auto popup = Service::Get<UI::Run::RevivalPopup>();
        if (c.point == Point::DuringTheDeath || c.point == Point::DuringTheReviveDecision ||
            c.point == Point::WhileRevived)
            level->runner().Kill(Run::Character::CollisionType::StraightLow);
        if (revives) {
            ASSERT_TRUE(session.StepUntil([&] { return popup->isOpen(); }, 600)) << "the revive is offered";
        }
        if (c.point == Point::WhileRevived) {
            Economy::CurrencyParameters* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
            Session::Wallet().Earn("Test", {Economy::CurrencyItem(keys, 5)});
            ASSERT_TRUE(session.StepUntil([&] { return popup->isOnStack(); }, 300));
            popup->ReviveForKeysPressed();
            ASSERT_TRUE(session.StepUntil([&] { return session.InNormalRun(); }, 600));
        }
        if (c.point == Point::AtGameOver) {
            // The game-over state pays, then moves on to the menu inside its
            // entry, whose summary stays up.
            Session::Controller().EndRun();
            game.Step();
        }
        const int collected = runCoins(*run);
        EXPECT_GE(collected, c.point == Point::BeforeTheFirstCoin ? 0 : 25);

        Engine::Application::Quit(0);
        game.Step();
        ASSERT_TRUE(Engine::FrameLoop::active()->hasQuit());

        game.Restart();
        if (!c.resumes) {
            EXPECT_TRUE(session.StartsAfresh());
            EXPECT_EQ(Session::Wallet().GetCurrencyAmount(Session::Coins()), balanceBefore + collected)
                << "paid when the run could not go on";
            game.Restart();
            EXPECT_TRUE(session.StartsAfresh());
            EXPECT_EQ(Session::Wallet().GetCurrencyAmount(Session::Coins()), balanceBefore + collected);
            continue;
        }
        ASSERT_TRUE(session.StepUntil([&] { return session.ResumedRun() != nullptr; }, 900))
            << "the next start goes back into the run";
        Run::IRun& resumed = *session.ResumedRun();
        EXPECT_EQ(runCoins(resumed), collected) << "with every coin collected before the quit";
        EXPECT_EQ(Session::Wallet().GetCurrencyAmount(Session::Coins()), balanceBefore) << "nothing paid yet";
        Session::Controller().ResumeRun();
        game.Step(30);
        const int finished = runCoins(resumed);
        Session::Controller().EndRun();
        ASSERT_TRUE(session.StepUntil([&] { return session.In<App::States::AppMenuState>(); }, 1200));
        game.Step(60);
        EXPECT_EQ(Session::Wallet().GetCurrencyAmount(Session::Coins()), balanceBefore + finished);
        game.Restart();
        EXPECT_TRUE(session.StartsAfresh());
        EXPECT_EQ(Session::Wallet().GetCurrencyAmount(Session::Coins()), balanceBefore + finished);
    }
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

// The suspended run's analytics part of the device file does not read (a
// damaged or edited file, sealed again): the run resumes with a fresh
// collection, one error says so, and its coins and score are those it
// was stopped with.
TEST(ResumeRunStartup, AnUnreadableAnalyticsPartResumesTheRunWithAFreshCollection) {
    Session session;
    StartupHarness& game = session.game;
    const Stopped stopped = session.InterruptRun();
    ASSERT_GT(stopped.coins, 0);
    const std::filesystem::path file = game.dataFolder / Persistence::Save::SaveGame::DeviceDataFile;
    auto folder = std::make_shared<Persistence::Storage::SafeFileSystem>(file.parent_path().string(), std::nullopt, 0);
    const auto& salt = Persistence::Save::SaveSalts::DeviceData();
    const auto sealed =
        folder->WithSalt(std::vector<std::uint8_t>(salt.begin(), salt.end()))->File(file.filename().string());
    const std::vector<std::uint8_t> bytes = Persistence::Storage::FileSystemExtensions::LoadRawData(*sealed);
    std::string payload(bytes.begin(), bytes.end());
    const std::size_t at = payload.find("\"savedRunAnalyticsData\"");
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = payload.find('{', at);
    std::size_t end = start;
    for (int depth = 0; end < payload.size(); ++end) {
        if (payload[end] == '{') ++depth;
        if (payload[end] == '}' && --depth == 0) break;
    }
    payload.replace(start, end - start + 1, R"({"adReviveCount": 3, "rooftopsEntrancesUsed": "many"})");
    Persistence::Storage::FileSystemExtensions::SaveRawData(
        *sealed, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));

    std::vector<std::string> errors;
    Engine::Subscription logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error && message.find("analytics") != std::string_view::npos)
                errors.emplace_back(message);
        });
    game.Restart();
    ASSERT_TRUE(session.StepUntil([&] { return session.ResumedRun() != nullptr; }, 900)) << "the run goes on";
    Run::IRun& run = *session.ResumedRun();
    EXPECT_EQ(run.runId(), stopped.runId);
    EXPECT_EQ(run.runData()->score().value(), stopped.score);
    int carried = 0;
    for (const auto& [kind, amount] : run.runData()->currencyAmount())
        if (kind == &Session::Coins()) carried += amount;
    EXPECT_EQ(carried, stopped.coins);
    EXPECT_EQ(run.runData()->singleRunAnalytics().GetCurrentSaveData().adReviveCount, 0) << "a fresh collection";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(
        errors[0].rfind("The suspended run's analytics cannot be read; the run resumes with a fresh collection", 0), 0u)
        << errors[0];
}

} // namespace
} // namespace Vellgate::Tests
