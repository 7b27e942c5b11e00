// What runs hand the services around them, through the real composition
// root: the mixer follows the run's world and zone, the run's distance
// earns its season XP, the tutorial run is the quality benchmark's, the
// milestones multiply their coins by the coin multiplier's stacks, the
// first loading unlocks the initial areas, the daily goals unlock by their
// condition, and a served settings record reaches the quality services.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "analytics/BenchmarkAnalytics.h"
#include "analytics/IBenchmarkAnalytics.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/DefaultAudioMixerSnapshotProvider.h"
#include "app/audio/IAudioSystem.h"
#include "app/audio/StateBasedAudio.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/device/IQualityPerformanceService.h"
#include "app/device/QualityPerformanceService.h"
#include "app/device/QualityService.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/IDailyGoalsService.h"
#include "economy/records/IUnlockService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/MachineClock.h"
#include "engine/render/Screen.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/PowerupHandler.h"
#include "level/IMilestoneManager.h"
#include "level/generation/LevelTreeNode.h"
#include "online/http/Headers.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/level/ILevel.h"
#include "run/milestones/MilestoneManager.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

const Level::Generation::LevelTreeNode* CurrentNode() {
    const Run::IRun* run = Service::Get<Run::IGameController>()->currentRun();
    return run && run->level() ? run->level()->currentNode() : nullptr;
}

float MusicVolume() {
    auto audio = std::dynamic_pointer_cast<App::Audio::AudioSystem>(Service::Get<App::Audio::IAudioSystem>());
    Engine::AudioMixer* mixer = audio ? audio->audioMixer() : nullptr;
    if (!mixer) return NAN;
    for (Engine::AudioMixerGroup* group : mixer->FindMatchingGroups("Music"))
        return mixer->GroupVolume(*group);
    return NAN;
}

float SnapshotMusicVolume(const Engine::AudioMixerSnapshot* snapshot) {
    if (!snapshot) return NAN;
    auto it = snapshot->volumes.find("Master/Music");
    return it != snapshot->volumes.end() ? it->second : NAN;
}

bool InNormalRun(const StartupHarness& game) {
    auto* runState = game.machine() ? dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()) : nullptr;
    return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
}

// A new player's first run, played by the autopilot (steering by keys, as
// a player) for a little over 1,000 m: the tutorial's chunks, then the
// normal track through its zones.
TEST(RunServicesStartup, ARunsZonesMoveTheMixerItsDistanceEarnsSeasonXpAndTheTutorialIsBenchmarked) {
    Engine::Random::ResetShared(5);
    StartupHarness game("run-services");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto controller = Service::Get<Run::IGameController>();
    auto stateAudio = Service::Get<App::Audio::StateBasedAudio>();
    auto audioData = Service::Get<App::Audio::StateBasedAudioData>();
    auto benchmark = std::dynamic_pointer_cast<App::Device::QualityPerformanceService>(
        Service::Get<App::Device::IQualityPerformanceService>());
    auto benchmarkResults =
        std::dynamic_pointer_cast<Analytics::BenchmarkAnalytics>(Service::Get<Analytics::IBenchmarkAnalytics>());
    ASSERT_TRUE(stateAudio && audioData && benchmark && benchmarkResults);
    int benchmarksStarted = 0, benchmarkedFrames = 0;
    bool wasRunning = false;
    const auto WatchTheBenchmark = [&] {
        if (benchmark->isRunning() && !wasRunning) ++benchmarksStarted;
        wasRunning = benchmark->isRunning();
        if (wasRunning) ++benchmarkedFrames;
    };

    Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
    game.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = 5;
    // The tutorial run goes on past the tutorial's chunks.
    pilot->runSeconds = pilot->tutorialRunSeconds = 270.0;
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(game.runtime->loop(), &keys);
    pilot->steeringInput = &keys;

    // The first node's area, kept by value: the tree frees its nodes once
    // the runner has passed them.
    std::optional<std::pair<Level::LevelWorld, Level::LevelZone>> first;
    std::optional<int> changedAt;
    int xpAt1000 = -1, totalXpAt1000 = -1;
    float distanceAt1000 = 0.0f;
    for (int frame = 0; frame < 60 * 300 && xpAt1000 < 0; ++frame) {
        game.Step();
        WatchTheBenchmark();
        const Level::Generation::LevelTreeNode* node = CurrentNode();
        if (!node) continue;
        if (!first) first.emplace(node->world, node->zone);
        const auto [firstWorld, firstZone] = *first;
        if (!changedAt && (node->zone != firstZone || node->world != firstWorld)) {
            changedAt = frame;
            // The mixer moves to the new zone's snapshot over half a second.
            const Engine::AudioMixerSnapshot* expected =
                audioData->GetMixerSnapshotForWorldAndZone(node->world, node->zone);
            EXPECT_NE(expected, audioData->GetMixerSnapshotForWorldAndZone(firstWorld, firstZone))
                << "the content gives the two zones different snapshots";
            EXPECT_EQ(stateAudio->defaultProvider().dataObject().value(), expected);
            for (int i = 0; i < 40; ++i, ++frame) {
                game.Step();
                WatchTheBenchmark();
            }
            EXPECT_FLOAT_EQ(MusicVolume(), SnapshotMusicVolume(expected));
            if (node->world != firstWorld) {
                EXPECT_NE(stateAudio->activeAmbience(), stateAudio->ambienceMain());
            }
        }
        const Run::IRunData* data = controller->runData();
        if (data && data->totalDistance().value() >= 1000) {
            xpAt1000 = data->xpGained();
            totalXpAt1000 = data->totalXp().value();
            distanceAt1000 = static_cast<float>(data->totalDistance().value());
        }
    }
    ASSERT_TRUE(changedAt.has_value()) << "the run changed zone";
    EXPECT_TRUE(benchmark->isRunning()) << "the tutorial run is benchmarked";
    ASSERT_GE(xpAt1000, 0) << "the run reached 1,000 m";
    // One point of XP per 10 m of the content's season pass; no season runs,
    // so the multiplier is 1.
    EXPECT_EQ(xpAt1000, static_cast<int>(std::lround(distanceAt1000 / 10.0f)));
    EXPECT_EQ(xpAt1000, 100);
    EXPECT_EQ(totalXpAt1000, xpAt1000);

    // The milestones' coins follow the coin multiplier's stacks.
    auto milestones =
        std::dynamic_pointer_cast<Run::Milestones::MilestoneManager>(Service::Get<Level::IMilestoneManager>());
    ASSERT_NE(milestones, nullptr);
    Interactables::CoinMultiplierPowerup* coinMultiplier =
        Service::Get<Interactables::PowerupHandler>()->coinMultiplierPowerup();
    coinMultiplier->Start(Interactables::PowerupOrigin::Pickup);
    EXPECT_EQ(milestones->currentCoinMultiplier(), coinMultiplier->count() + 1);
    coinMultiplier->End();
    EXPECT_EQ(milestones->currentCoinMultiplier(), 1);

    // The run's end evaluates the one benchmark of the run.
    controller->EndRun();
    for (int frame = 0; frame < 1200 && !game.inMenu(); ++frame) {
        game.Step();
        WatchTheBenchmark();
    }
    EXPECT_EQ(benchmarksStarted, 1);
    EXPECT_FALSE(benchmark->isRunning());
    ASSERT_TRUE(benchmarkResults->lastResult().has_value());
    EXPECT_EQ(benchmarkResults->lastResult()->threshold, 50.0f) << "the default record's threshold";
    // Every frame of the run after the first 100 (the loop sees the run's
    // last frame as running, as it sees its first).
    EXPECT_NEAR(benchmarkResults->lastResult()->samples, benchmarkedFrames - 100, 1);
}

// A first start: the loading unlocks the release's initial areas (here
// the shipped content with the Rooftops' first two zones added: a new
// save has neither), and the daily goals stay locked until their condition
// (the primary tutorial done) holds; the menu's refresh then unlocks them.
TEST(RunServicesStartup, TheFirstLoadingUnlocksTheInitialAreasAndTheDailyGoalsUnlockByTheirCondition) {
    StartupHarness game("initial-areas");
    const auto content = game.dataFolder / "content";
    std::filesystem::copy(TestSupport::ContentRoot(), content, std::filesystem::copy_options::recursive);
    const auto dataFile = content / "Level/Generation/NormalRunLevelGenerationData.json";
    std::ifstream in(dataFile);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string mainOnly = R"("_initialAreaUnlocks": [)";
    const auto at = data.find(mainOnly);
    ASSERT_NE(at, std::string::npos);
    data.insert(at + mainOnly.size(), R"({"world": "Rooftops", "zones": "Zone1, Zone2"}, )");
    std::ofstream(dataFile) << data;
    game.contentRoot = content;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto unlocks = Service::Get<Economy::IUnlockService>();
    EXPECT_TRUE(unlocks->IsUnlocked(Level::LevelWorld::Rooftops));
    EXPECT_TRUE(unlocks->IsUnlocked(Level::LevelWorld::Rooftops, Level::LevelZone::Zone1 | Level::LevelZone::Zone2));
    EXPECT_TRUE(unlocks->IsUnlocked(Level::LevelWorld::Main, Level::LevelZone::Zone1));
    EXPECT_FALSE(unlocks->IsUnlocked(Level::LevelWorld::Underground)) << "only what the content names";

    const auto Store = [] { return Service::Get<App::States::AppLoadingStatePayload>()->dailyGoalsParameterStore; };
    ASSERT_TRUE(Store() && Store()->_unlock && Store()->unlockCondition());
    EXPECT_FALSE(unlocks->IsUnlocked(*Store()->_unlock));
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_TRUE(Service::Get<Economy::IUnlockService>()->IsUnlocked(*Store()->_unlock))
        << "unlocked by the menu's refresh, not by asking";
}

// A served record's quality values: the default-quality override and the
// density target reach the quality service, the benchmark's threshold
// decides the tutorial run's benchmark, and its kill switch stops it.
class ServedQualityStartupTest : public SuiteBackendTest {
protected:
    void TearDown() override { Engine::Screen::ResetForTests(); }

    static void Serve(const std::string& benchmark) {
        backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"flavour": "served",
            "qualitySettingsData": {"highQualityGraphicsDefaultOverride": false, "lowQualityDPITargetOverride": 400},
            "qualityPerformanceBenchmarkSettings": )" + benchmark +
                                                           "}}"));
    }
    static void Start(StartupHarness& game) {
        Engine::Screen::Device device;
        device.dpi = 480.0f;
        Engine::Screen::Configure(device);
        game.settings.UseBackend(backend->httpUrl("/"));
        game.settings.offline = false;
        game.settings.webConnectTimeoutSeconds = 2.0;
        game.Start();
    }
    // The tutorial run (a new player's) played for some seconds, then ended.
    static void PlayTheTutorialRun(StartupHarness& game, bool& benchmarked) {
        auto controller = Service::Get<Run::IGameController>();
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
            game.Step();
        ASSERT_TRUE(InNormalRun(game));
        benchmarked = std::dynamic_pointer_cast<App::Device::QualityPerformanceService>(
                          Service::Get<App::Device::IQualityPerformanceService>())
                          ->isRunning();
        game.Step(240);
        controller->EndRun();
        for (int frame = 0; frame < 1200 && !game.inMenu(); ++frame)
            game.Step();
        ASSERT_TRUE(game.inMenu());
    }
};

TEST_F(ServedQualityStartupTest, TheRecordsQualityValuesReachTheQualityServiceAndTheBenchmark) {
    Serve(R"({"fpsThresholdOverride": 70, "killSwitch": false})");
    StartupHarness game("served-quality");
    Start(game);
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto quality = Service::Get<App::Device::QualityService>();
    EXPECT_FALSE(quality->highQualityGraphics()) << "the served default, over the desktop's high";
    EXPECT_FLOAT_EQ(quality->renderScale().value(), 400.0f / 480.0f) << "the served density target";

    bool benchmarked = false;
    PlayTheTutorialRun(game, benchmarked);
    EXPECT_TRUE(benchmarked);
    auto results =
        std::dynamic_pointer_cast<Analytics::BenchmarkAnalytics>(Service::Get<Analytics::IBenchmarkAnalytics>());
    ASSERT_TRUE(results->lastResult().has_value());
    EXPECT_EQ(results->lastResult()->threshold, 70.0f);
    // Headless frames are 60 per second: below the served 70.
    EXPECT_FALSE(quality->highQualityGraphics());
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->preferences().benchmarkResult(),
              std::optional<bool>(false));
}

TEST_F(ServedQualityStartupTest, TheKillSwitchKeepsTheTutorialRunUnbenchmarked) {
    Serve(R"({"fpsThresholdOverride": 50, "killSwitch": true})");
    StartupHarness game("served-kill-switch");
    Start(game);
    ASSERT_GT(game.StepUntilMenu(600), 0);
    bool benchmarked = true;
    PlayTheTutorialRun(game, benchmarked);
    EXPECT_FALSE(benchmarked);
    auto results =
        std::dynamic_pointer_cast<Analytics::BenchmarkAnalytics>(Service::Get<Analytics::IBenchmarkAnalytics>());
    EXPECT_FALSE(results->lastResult().has_value());
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->preferences().benchmarkResult(), std::nullopt);
}

} // namespace
} // namespace Vellgate::Tests
