// The frame-rate benchmark end to end against the local spreadsheet
// service, with a stand-in game: refused settings, the notices in order,
// the seeded random swipes, the shield's wait for the normal running state,
// a run that ends by itself, a failed check, no run to start, and the
// cheat flags cleared after every ending. Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "debug/FpsBenchmarkManager.h"

#include "../online/http/BackendFixture.h"
#include "../run/level/NoRun.h"
#include "BenchmarkFakes.h"
#include "debug/FpsTracker.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "engine/loop/Time.h"
#include "interactables/ShieldPowerup.h"
#include "run/DefaultEndRunSequence.h"
#include "run/IGameController.h"
#include "run/IRunEvents.h"
#include "run/input/IInputSimulation.h"
#include "run/input/SwipeDirection.h"
#include "test-backend/SpreadsheetResponder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Debug {
namespace {

using Testing::Swipes;

using Notices = std::vector<std::pair<std::string, std::string>>;
using Tools::TestBackend::SpreadsheetResponder;

// Plays both the game controller and its event source. Its behaviour is confined to starting a
// run, reporting whether one is on and ending one by itself; the run pointers are null and the
// remaining commands do nothing, so the benchmark must manage without a real run.
class StandInGame final : public Run::IGameController, public Run::IRunEvents {
public:
    // The accessor is const but must hand out a mutable interface. The fixture creates the object
    // non-const, which the cast depends on.
    Run::IRunEvents* runEvents() const override { return const_cast<StandInGame*>(this); }
    // Several accessors share this event, and nothing publishes it or _run. A subscriber to those
    // hears nothing; _ended is the one event that fires.
    Engine::EventView<> eventsHooked() override { return _none.view(); }
    Run::IRun* currentRun() const override { return nullptr; }
    Run::IRun* finishedRun() const override { return nullptr; }
    Run::IRunData* runData() const override { return nullptr; }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    bool isInRun() const override { return running; }
    // energySpent is sticky: once a start has asked for energy it stays true, so a test can check
    // it after the benchmark is over. A refused start also sets running to false.
    bool TryStartNewRun(Run::RunIntro, bool consumeEnergy) override {
        energySpent = energySpent || consumeEnergy;
        running = startable;
        return startable;
    }
    void ResumeRunFromSave() override {}
    void RebuildRun() override {}
    void RebuildRun(Run::GameMode&) override {}
    void EndRun() override {}
    void StopRun() override {}
    void PauseRun() override {}
    void ResumeRun() override {}
    void Revive() override {}
    void SaveResumeRunData() override {}
    void StartGetawayDrone() override {}
    Engine::EventView<Run::IRun&> creatingRun() override { return _run.view(); }
    Engine::EventView<Run::IRun&> runCreated() override { return _run.view(); }
    Engine::EventView<Run::IRun&> runStarted() override { return _run.view(); }
    Engine::EventView<> runPaused() override { return _none.view(); }
    Engine::EventView<> runResumed() override { return _none.view(); }
    Engine::EventView<> runCompleted() override { return _none.view(); }
    Engine::EventView<Run::IRun&> runEnded() override { return _ended.view(); }

    // running is cleared before the event goes out, so a handler that asks isInRun already gets
    // false. The run passed along lives on the stack and is gone when this method returns.
    void EndByItself() {
        running = false;
        RunnerTest::NoRun run;
        _ended.Publish(run);
    }

    bool startable = true;
    bool running = false;
    bool energySpent = false;

private:
    Engine::Event<> _none;
    Engine::Event<Run::IRun&> _run;
    Engine::Event<Run::IRun&> _ended;
};

// Fixture with the real manager, tracker and uploader talking to the local backend, while the game
// and the swipes are replaced. The services are callbacks onto the fields below, so a test steers
// the game by changing a field and reads the outcome from the counters.
class FpsBenchmarkManagerTest : public Online::Http::Testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        responder.emplace();
        responder->Install(*backend);
        auto uploader = std::make_shared<SpreadsheetUploader>(
            SpreadsheetUploader::Parts{{backend->httpUrl(SpreadsheetResponder::Path), "sheet", true, false},
                                       std::make_shared<Testing::FixedDeviceFacts>(),
                                       std::make_shared<Testing::FixedInstallation>()});
        uploader->setTimeoutSeconds(2.0);
        FpsTracker::Parts trackerParts;
        trackerParts.targetFrameRate = [] { return 60; };
        trackerParts.mainCamera = [] { return nullptr; };
        tracker = std::make_shared<FpsTracker>(trackerParts);
        BenchmarkManager::Services services;
        services.spreadsheetUploader = uploader;
        services.gameController = game;
        services.inputSimulation = swipes;
        // The field is read at each call, so a test can change the state in the middle of a
        // benchmark.
        services.inNormalRunState = [this] { return normal; };
        // A kill clears running without publishing runEnded, and it is counted. That keeps it
        // distinguishable from EndByItself, which publishes the event and leaves the counter
        // alone.
        services.forceKillPlayer = [this] {
            ++kills;
            game->running = false;
        };
        services.startShield = [this] { shieldStartedAt = Engine::Time::timeAsDouble(); };
        // The fixed seed makes the random directions repeatable; a second manager built with the
        // same number can replay them.
        services.seed = 42001;
        manager = std::make_shared<FpsBenchmarkManager>(std::make_shared<Spreadsheets>("sheet"), tracker, services);
    }
    void TearDown() override {
        // The manager shares the tracker, so it is released first, and both go before the base
        // fixture is taken down. The scripts are cleared while the responder that installed them
        // still exists.
        manager.reset();
        tracker.reset();
        backend->ClearScripts();
        BackendTest::TearDown();
    }
    // Frames until the benchmark has ended, each frame's flags watched.
    void RunToTheEnd(std::function<void()> eachFrame = {}) {
        // At most 7200 frames run, so a benchmark that hangs fails the assertion below. The
        // callback comes before the frame, which means a change it makes is already visible to
        // that same frame.
        for (int i = 0; i < 60 * 120 && !manager->finished(); ++i) {
            if (eachFrame) eachFrame();
            runtime->RunFrame();
            // The cheat flags are off again by the end, so they are sampled after each frame and
            // remembered once seen.
            sawAutoRevive = sawAutoRevive || Run::DefaultEndRunSequence::debugAutoRevive();
            sawInfiniteShield = sawInfiniteShield || Interactables::ShieldPowerup::infiniteDuration();
        }
        ASSERT_TRUE(manager->finished());
        // These two flags are static and would outlive the manager; one left on would carry over
        // into whatever runs next in the process.
        EXPECT_FALSE(Run::DefaultEndRunSequence::debugAutoRevive());
        EXPECT_FALSE(Interactables::ShieldPowerup::infiniteDuration());
        EXPECT_FALSE(manager->isInBenchmarkRun);
        EXPECT_FALSE(tracker->isRecording());
    }

    std::optional<SpreadsheetResponder> responder;
    std::shared_ptr<StandInGame> game = std::make_shared<StandInGame>();
    std::shared_ptr<Swipes> swipes = std::make_shared<Swipes>();
    std::shared_ptr<FpsTracker> tracker;
    std::shared_ptr<FpsBenchmarkManager> manager;
    bool normal = true;
    int kills = 0;
    // Stays empty until the shield is started, then holds the engine time, to be compared with the
    // times of the swipes.
    std::optional<double> shieldStartedAt;
    bool sawAutoRevive = false;
    bool sawInfiniteShield = false;
};

TEST_F(FpsBenchmarkManagerTest, SettingsWithoutADurationOrASampleAreRefused) {
    // The cases are a zero duration, a zero sample rate and a negative duration, each paired with
    // a valid other value.
    const std::pair<float, int> cases[] = {{0.0f, 10}, {10.0f, 0}, {-1.0f, 10}};
    for (const auto& [duration, rate] : cases) {
        manager->StartFpsBenchmark(BenchmarkManager::RandomLaneID, duration, rate, true, true);
        RunToTheEnd();
    }
    // Notices accumulate over several starts of one manager: three refused starts leave three
    // equal entries, with no connectivity notice between them. The empty list of checks confirms
    // that refusal comes before any request.
    EXPECT_EQ(manager->notices(), Notices(3, {"Benchmark setup", "Increase duration or sample rate"}));
    EXPECT_TRUE(responder->checks().empty());
    EXPECT_FALSE(game->running);
}

TEST_F(FpsBenchmarkManagerTest, RandomMovementSwipesEveryTwoSecondsAndUploadsTheRow) {
    manager->StartFpsBenchmark(BenchmarkManager::RandomLaneID, 10.0f, 10, false, true);
    RunToTheEnd();
    EXPECT_EQ(manager->notices(), (Notices{{"Connectivity", "Checking.. Please wait."},
                                           {"Connectivity Result", "Connection established"},
                                           {"FPS Benchmark Upload", "Upload successful"}}));
    EXPECT_FALSE(game->energySpent);
    EXPECT_TRUE(sawAutoRevive);
    EXPECT_FALSE(sawInfiniteShield);
    // When the duration is over the benchmark ends the run itself, through one forced kill.
    EXPECT_EQ(kills, 1);
    // Three swipes 0.5 s apart to the lane, then one every 2 s.
    ASSERT_EQ(swipes->made.size(), 8u);
    const double started = swipes->made[0].first;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(swipes->made[i].first - started, 0.5 * i, 0.05) << i;
    // The expected times are 2, 4, 6, 8 and 10 s after the first lane swipe. The third lane swipe
    // falls at 1 s, so the first random one follows it after 1 s, not 2.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(swipes->made[3 + i].first - started, 2.0 * (i + 1), 0.1) << i;
    const auto rows = responder->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].spreadsheetId, "sheet");
    EXPECT_EQ(rows[0].worksheetId, "2.4.1 FPS_Data");
    // Eight fields precede the recorder's row, whose first description is "HD".
    EXPECT_EQ(rows[0].fields[8], (std::pair<std::string, std::string>{"description", "HD"}));

    // The same seed swipes the same way: one draw for the three lane swipes,
    // then one for each random one.
    auto again = std::make_shared<FpsBenchmarkManager>(
        std::make_shared<Spreadsheets>("sheet"), tracker,
        BenchmarkManager::Services{nullptr, nullptr, nullptr, nullptr, {}, {}, {}, {}, {}, 42001});
    // Indices 1 and 2 are left out because asking for them would use up two more draws and shift
    // the later comparisons. The line after the loop covers the second swipe by comparing it with
    // the first.
    for (int i : {0, 3, 4, 5, 6, 7})
        EXPECT_EQ(again->FindLaneDirection(BenchmarkManager::RandomLaneID), swipes->made[i].second) << i;
    EXPECT_EQ(swipes->made[1].second, swipes->made[0].second);
}

TEST_F(FpsBenchmarkManagerTest, WithTheShieldTheLaneSwipesWaitForTheNormalRunningState) {
    normal = false;
    int frame = 0;
    manager->StartFpsBenchmark(BenchmarkManager::CenterLaneID, 3.0f, 10, true, true);
    RunToTheEnd([&] {
        // The state turns normal just before the 90th frame, so the benchmark spends 89 frames
        // waiting or preparing first.
        if (++frame == 90) normal = true;
    });
    ASSERT_TRUE(shieldStartedAt.has_value());
    EXPECT_TRUE(sawInfiniteShield);
    // A fixed lane gets its three swipes and no random ones afterwards. For the centre lane they
    // are still made, with the direction None.
    ASSERT_EQ(swipes->made.size(), 3u);
    for (const auto& [time, direction] : swipes->made) {
        EXPECT_GE(time, *shieldStartedAt);
        EXPECT_EQ(direction, Run::Input::SwipeDirection::None);
    }
    EXPECT_EQ(manager->notices().back(),
              (std::pair<std::string, std::string>{"FPS Benchmark Upload", "Upload successful"}));
}

TEST_F(FpsBenchmarkManagerTest, ARunEndingByItselfCancelsAndSendsNothing) {
    int frame = 0;
    manager->StartFpsBenchmark(BenchmarkManager::LeftLaneID, 10.0f, 10, false, false);
    RunToTheEnd([&] {
        // The equality makes this fire at most once, and the check of running avoids ending a run
        // that is not on.
        if (++frame == 120 && game->running) game->EndByItself();
    });
    // The run was already over, so the manager must not kill it as well, and the unfinished
    // recording is not uploaded.
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(responder->rows().empty());
    EXPECT_EQ(manager->notices().back().first, "FPS Benchmark");
}

TEST_F(FpsBenchmarkManagerTest, NothingStartsWithoutAConnectionOrARun) {
    responder->ScriptFault(Tools::TestBackend::SpreadsheetFault::EmptyBody);
    manager->StartFpsBenchmark(BenchmarkManager::CenterLaneID, 2.0f, 10, true, true);
    RunToTheEnd();
    EXPECT_EQ(manager->notices().back(),
              (std::pair<std::string, std::string>{"Connectivity Result", "Error. Check Console"}));
    EXPECT_FALSE(game->running);

    // The same manager is started again after its failure. This time the last notice names the
    // run, not the connection, so the scripted fault no longer applies to this start.
    game->startable = false;
    manager->StartFpsBenchmark(BenchmarkManager::CenterLaneID, 2.0f, 10, true, true);
    RunToTheEnd();
    EXPECT_EQ(manager->notices().back(),
              (std::pair<std::string, std::string>{"Benchmark setup", "No run could be started"}));
    // Neither attempt got as far as a swipe or an upload.
    EXPECT_TRUE(swipes->made.empty());
    EXPECT_TRUE(responder->rows().empty());
}

} // namespace
} // namespace Vellgate::Debug

#endif
