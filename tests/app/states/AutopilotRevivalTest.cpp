// Runs played by the autopilot through the real composition root with
// scripted answers to the revival popup: the order of what happens in each
// run, the wallet after each payout, one report line per game over, and a
// crash between the two save writes after a payout that a restart must not
// pay again.
#include "../root/StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/Autopilot.h"
#include "core/states/StateTypeName.h"
#include "core/util/NumberExtensions.h"
#include "crew/CoinMultiplierBonusEffect.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectAdminService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using App::States::Autopilot;
using UI::Run::RevivalPopup;
using UI::Run::RevivalType;

RevivalPopup::Result Revive(RevivalType type) {
    RevivalPopup::Result result;
    result.didRevive = true;
    result.revivalType = type;
    return result;
}

// What one run saw, in order, and what it paid.
struct RunRecord {
    std::vector<std::string> events;
    // Added by the test at the start, and all the run had at its end
    // (those and the coins the runner picked up on the track).
    int scriptedCoins = 0;
    int coins = 0;
    int walletBefore = 0;
    int walletAfter = -1;
};

class AutopilotRevivalTest : public ::testing::Test {
protected:
    AutopilotRevivalTest() : game("autopilot-revival") {}
    ~AutopilotRevivalTest() override { Persistence::Save::ResumeRunSaveData::ResetTypeForTests(); }

    // Start-up to the menu, a coin bonus of a quarter, and the autopilot
    // with its revival script; each started run picks up the next coin
    // count of runCoins. A returning player's runs are normal runs (a new
    // player's first is the tutorial, which keeps no resume record).
    void Start(std::vector<RevivalPopup::Result> script, int runs, bool returningPlayer = false) {
        Engine::Random::ResetShared(3);
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (returningPlayer) {
            ASSERT_TRUE(game.FinishPrimaryTutorial());
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        Service::Get<Crew::IBonusEffectAdminService>()->ActivateEffect(coinBonus);
        // One free revive a run: the popup offers its free button.
        Service::Get<Crew::IBonusEffectAdminService>()->ActivateEffect(freeRevive);
        coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        wallet = Service::Get<Economy::Wallet>();
        Run::IRunEvents* events = Service::Get<Run::IGameController>()->runEvents();
        ASSERT_NE(events, nullptr);
        subscriptions.push_back(events->runStarted().Subscribe([this](Run::IRun& run) {
            records.emplace_back();
            Record("runStarted");
            const int n = runCoins[(records.size() - 1) % runCoins.size()];
            run.runData()->AddCurrency(*coins, n);
            records.back().scriptedCoins = n;
        }));
        subscriptions.push_back(events->runEnded().Subscribe([this](Run::IRun& run) {
            Record("runEnded");
            for (const auto& [kind, amount] : run.runData()->currencyAmount())
                if (kind == coins) records.back().coins += amount;
            records.back().walletBefore = wallet->GetCurrencyAmount(*coins);
        }));
        subscriptions.push_back(
            game.machine()->onStateChanged().Subscribe([this](App::States::AppState*, App::States::AppState* to) {
                const std::string name = Core::States::StateTypeName::OfObject(to);
                Record(name);
                if (name == "AppGameOverState" && !records.empty())
                    records.back().walletAfter = wallet->GetCurrencyAmount(*coins);
            }));
        Engine::SceneObject* object = game.runtime->scenes().CreateObject("Autopilot");
        game.runtime->scenes().DontDestroyOnLoad(object);
        pilot = object->AddComponent<Autopilot>();
        pilot->runs = runs;
        // 26 s of running after each run's six-second intro: the tutorial
        // is completed on its last chunk at once, and its run must earn the
        // players' journey the score a revive asks for.
        pilot->runSeconds = 32.0;
        pilot->tutorialRunSeconds = 32.0;
        // The track is solid: the pilot steers by keys so that its runner
        // lives until it is killed.
        input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
        pilot->steeringInput = &keys;
        pilot->reviveScript = std::move(script);
        subscriptions.push_back(pilot->acted().Subscribe([this](const std::string& action) { Record(action); }));
        subscriptions.push_back(
            pilot->runEnded().Subscribe([this](const std::string& line) { lines.push_back(line); }));
        subscriptions.push_back(
            pilot->viewReported().Subscribe([this](const std::string& line) { views.push_back(line); }));
    }
    // The view lines that start with prefix.
    int Views(const std::string& prefix) const {
        return static_cast<int>(std::count_if(views.begin(), views.end(),
                                              [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    void Record(const std::string& what) {
        if (!records.empty()) records.back().events.push_back(what);
    }
    void PlayUntilQuit(int limit) {
        for (int frame = 0; frame < limit && !pilot->quitRequested(); ++frame)
            game.Step();
        ASSERT_TRUE(pilot->quitRequested()) << "the autopilot did not finish its runs";
    }

    // Outlives the root whose bonus-effect service lists it.
    Crew::CoinMultiplierBonusEffect coinBonus{0.25f, "Test"};
    Crew::FreeReviveBonusEffect freeRevive{1, "Test"};
    StartupHarness game;
    Engine::ScriptedInputSource keys{160.0f};
    std::unique_ptr<Engine::InputSystem> input;
    Economy::CurrencyParameters* coins = nullptr;
    std::shared_ptr<Economy::Wallet> wallet;
    Autopilot* pilot = nullptr;
    std::vector<int> runCoins = {10, 14, 6};
    std::vector<RunRecord> records;
    std::vector<std::string> lines;
    std::vector<std::string> views;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(AutopilotRevivalTest, ThreeRunsWithScriptedRevivesEachPayOnceAtTheirGameOver) {
    Start({Revive(RevivalType::FreeRevive)}, 3);
    if (HasFatalFailure()) return;
    PlayUntilQuit(60 * 240);
    if (HasFatalFailure()) return;
    ASSERT_EQ(records.size(), 3u);

    // The first run has too few runs before it for a revive; the later
    // ones are revived once from the script and end at the next death.
    // (The run is announced as started once its intro has ended, so the
    // next run's state change and the autopilot's start come at the end
    // of the run before. The game-over state moves on to the menu inside
    // its entry, so the menu's change is announced first.)
    // The first run is the new player's tutorial: its runner meets the
    // first obstacle and is wound back before it steers on.
    const std::vector<std::string> first = {"runStarted",   "tutorial rewind",  "kill runner",         "runEnded",
                                            "AppMenuState", "AppGameOverState", "dismiss celebration", "AppRunState",
                                            "start run"};
    // Where a revived runner comes back depends on the track it fell on.
    const std::vector<std::string> later = {"runStarted", "kill runner",  "revive",
                                            "revived",    "kill runner",  "no revive",
                                            "runEnded",   "AppMenuState", "AppGameOverState"};
    EXPECT_EQ(records[0].events, first);
    // A line for each revive offer met (two in each later run) and each game-over screen.
    EXPECT_EQ(Views("revive popup shown: keys "), 4) << testing::PrintToString(views);
    EXPECT_EQ(Views("game over screen shown: score "), 3) << testing::PrintToString(views);
    for (std::size_t i = 1; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> events = records[i].events;
        for (std::string& event : events)
            if (event == "revived on the track" || event == "revived in place") event = "revived";
        // A new highscore is celebrated; the next run starts after it is
        // tapped away, and the autopilot quits after the last.
        auto dropLast = [&events](const char* what) {
            if (!events.empty() && events.back() == what) events.pop_back();
        };
        dropLast("quit");
        dropLast("start run");
        dropLast("AppRunState");
        dropLast("dismiss celebration");
        EXPECT_EQ(events, later);
    }

    // Every coin of the run is paid once, with a quarter on top (rounded
    // halves to even), whether the test added it or the runner took it.
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(records[i].coins, records[i].scriptedCoins) << "the runner picked up coins on the track";
        const int bonus = Core::Util::NumberExtensions::RoundToInt(0.25f * static_cast<float>(records[i].coins));
        EXPECT_EQ(records[i].walletAfter - records[i].walletBefore, records[i].coins + bonus);
        if (i + 1 == records.size()) {
            EXPECT_EQ(Service::Get<UI::Run::GameOverScreen>()->lastPayload()->bonusCoins, bonus);
        }
    }

    ASSERT_EQ(lines.size(), 3u) << "one line per game over";
    const std::regex line(
        R"(run: seed=0 distance=(\d+) score=(\d+) coins=(\d+) chunks=\d+ peakLiveChunks=\d+ frames=\d+ milestones=\d+ hardest=\w+ end=(tutorial|cap))");
    std::uint64_t scores = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, line)) << lines[i];
        EXPECT_EQ(std::stoi(m[3]), records[i].coins) << "the line counts the coins the run paid";
        scores += std::stoull(m[2]);
    }
    // The first run opened the journey; every run's score went into it.
    auto journey = Service::Get<LiveOps::Progression::PlayersJourneyService>();
    EXPECT_EQ(journey->totalAccumulatedScore(), scores);
    EXPECT_TRUE(Service::Get<App::States::AppLoadingStatePayload>()->playersJourneyUnlockAsset->isUnlocked());
    EXPECT_FALSE(Service::Get<UI::Run::GameOverScreen>()->lastPayload()->isTutorialRun);
}

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(AutopilotRevivalTest, ACrashBetweenTheTwoSaveWritesAfterAPayoutPaysNothingAgain) {
    Start({}, 1, true);
    if (HasFatalFailure()) return;
    // Into the run, past its start and its resume record.
    auto started = [this] {
        return !records.empty() &&
               std::find(records[0].events.begin(), records[0].events.end(), "runStarted") != records[0].events.end();
    };
    for (int frame = 0; frame < 60 * 10 && !started(); ++frame)
        game.Step();
    ASSERT_TRUE(started());
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    const std::string runId = save->device().resumeRunData.runId;
    ASSERT_FALSE(runId.empty());
    // The normal run's resume chunks arrive with its generation stack; the
    // world this run started in stands in for them.
    ASSERT_TRUE(save->device().resumeRunData.savedLevelData().has_value());
    const Level::LevelWorld world = save->device().resumeRunData.savedLevelData()->world;
    Persistence::Save::ResumeRunSaveData::InitializeType([world] { return std::vector<Level::LevelWorld>{world}; },
                                                         Persistence::Save::ResumeRunSaveData::applicationVersion());
    ASSERT_TRUE(save->device().resumeRunData.DoesSaveExists()) << "the run's resume record";
    ASSERT_TRUE(save->Save());
    const std::filesystem::path deviceFile = game.dataFolder / "deviceData";
    const std::vector<char> deviceWithRecord = Bytes(deviceFile);

    PlayUntilQuit(60 * 60);
    if (HasFatalFailure()) return;
    ASSERT_EQ(records.size(), 1u);
    const int paid = wallet->GetCurrencyAmount(*coins);
    EXPECT_EQ(paid, records[0].coins + Core::Util::NumberExtensions::RoundToInt(0.25f * float(records[0].coins)));
    // The device data as it was before the payout: the user data was
    // written, then the process died.
    Write(deviceFile, deviceWithRecord);

    subscriptions.clear();
    game.Restart();
    Persistence::Save::ResumeRunSaveData::InitializeType([world] { return std::vector<Level::LevelWorld>{world}; },
                                                         Persistence::Save::ResumeRunSaveData::applicationVersion());
    ASSERT_GT(game.StepUntilMenu(600), 0) << "the paid run's record is no run to resume";
    game.Step(30);
    EXPECT_TRUE(game.inMenu());
    EXPECT_EQ(
        Service::Get<Economy::Wallet>()->GetCurrencyAmount(*Service::Get<Economy::CurrencyData>()->coinParameters()),
        paid);
    auto restarted = Service::Get<Persistence::Save::ISaveGame>();
    EXPECT_EQ(restarted->stats().lastPaidRunId(), runId);
    EXPECT_FALSE(restarted->device().resumeRunData.DoesSaveExists()) << "the stale record is dropped";
    Run::IRun* next = Service::Get<Run::IGameController>()->currentRun();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->resumeRunData(), nullptr);
    EXPECT_NE(next->runId(), runId);
}

} // namespace
} // namespace Vellgate::Tests
