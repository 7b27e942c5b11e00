// A frame-rate benchmark through the real composition root of a
// development build, against the local spreadsheet service: its run is a
// real run of a returning player, paid in memory as any other, yet the save
// files stay byte for byte as they were, through the run's own saves, an
// explicit save and the platform's pause.

#ifdef VG_DEVELOPMENT_BUILD
#include "debug/FpsBenchmarkManager.h"
#include "debug/SpreadsheetUploader.h"
#include "engine/loop/FrameLoop.h"
#include "persistence/save/ChangeableStatsData.h"
#include "startup/StartupHarness.h"
#include "test-backend/SpreadsheetResponder.h"
#include "test-backend/TestBackend.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Tools::TestBackend::SpreadsheetResponder;

// Every file of the two save files' families (backups and leftovers too),
// by path, with its bytes.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || (!name.starts_with("deviceData") && !name.starts_with("userData"))) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The paths that differ between two sets of files (gone, new or changed).
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        if (now == after.end() || now->second != bytes) changed.push_back(path);
    }
    for (const auto& [path, bytes] : after)
        if (!before.count(path)) changed.push_back(path);
    return changed;
}

TEST(BenchmarkSaveStartup, ABenchmarkRunPaysNothingIntoTheSaveFiles) {
    Tools::TestBackend::TestBackend backend;
    SpreadsheetResponder responder;
    responder.Install(backend);
    backend.Start();
    {
        StartupHarness game("benchmark-save");
        game.settings.benchmarkUpload = {backend.httpUrl(SpreadsheetResponder::Path), "benchmark-sheet", true, false};
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        ASSERT_TRUE(save->Save());
        const auto before = SaveFiles(game.dataFolder);
        ASSERT_GE(before.size(), 2u) << "both files are on disk";
        const int runsBefore = save->stats().totalRuns();

        // The recording outlasts the run's start and intro (some 7.5 s), so
        // the runner runs and is killed in its normal state.
        auto benchmark = Service::Get<Debug::FpsBenchmarkManager>();
        benchmark->StartFpsBenchmark(Debug::BenchmarkManager::CenterLaneID, 12.0f, 10, true, true);
        // The requests answer on the backend's thread.
        auto letTheBackendAnswer = [] { std::this_thread::sleep_for(std::chrono::microseconds(300)); };
        bool ranARun = false;
        ASSERT_TRUE(game.StepUntil(
            [&] {
                letTheBackendAnswer();
                ranARun = ranARun || game.inNormalRun();
                return benchmark->finished();
            },
            60 * 120));
        EXPECT_TRUE(ranARun);
        ASSERT_FALSE(benchmark->notices().empty());
        EXPECT_EQ(benchmark->notices().back(),
                  std::make_pair(std::string("FPS Benchmark Upload"),
                                 std::string(Debug::SpreadsheetUploader::UploadSuccessfulMessage)));
        EXPECT_EQ(responder.rows().size(), 1u);

        // The killed runner's end goes on into the menu (no revive taken),
        // which pays the run and saves.
        auto ui = Service::Get<UI::Core::IUISystem>();
        ASSERT_TRUE(game.StepUntil(
            [&] {
                if (!game.inMenu() && ui->currentPopup()) ui->CloseCurrentPopup();
                return game.inMenu();
            },
            60 * 60));
        game.Step(120);
        EXPECT_GT(save->stats().totalRuns(), runsBefore) << "the run was counted, in memory";
        EXPECT_FALSE(save->Save()) << "a save that writes nothing says so";
        Engine::FrameLoop::active()->PostPause(true);
        game.Step(2);
        Engine::FrameLoop::active()->PostPause(false);
        game.Step(2);
        EXPECT_EQ(Changed(before, SaveFiles(game.dataFolder)), std::vector<std::string>{});

        // A restart plays on from the files, saving again.
        game.Restart();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        save = Service::Get<Persistence::Save::ISaveGame>();
        EXPECT_EQ(save->stats().totalRuns(), runsBefore);
        EXPECT_TRUE(save->Save());
    }
    backend.Stop();
}

} // namespace
} // namespace Vellgate::Tests

#endif
