#include "StartupHarness.h"
#include "app/build/ILoadingStats.h"
#include "app/root/Bootstrapper.h"
#include "core/injection/Resolver.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/Schedule.h"
#include "online/IOnlineSettings.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/OnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"
#include "run/input/InputHandler.h"
#include "ui/core/LoadingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

namespace Vellgate::Tests {
namespace {

using App::Root::Bootstrapper;
using App::Root::Service;
using Level::City;
using UI::Core::LoadingScreen;

// Looks the screen up anew on each call and gives null when there is none, so callers check before
// use. A closed screen is still found, which the first test needs to read its progress.
LoadingScreen* Screen() { return Engine::SceneObject::FindObjectOfType<LoadingScreen>(true); }

// A time source that never answers, as with no network.
class SilentClock final : public Online::ISynchronizedDateTimeProvider {
public:
    Engine::DateTime utcNow() const override { return Engine::DateTime(2024, 5, 1, Engine::DateTimeKind::Utc); }
    bool isSynchronized() const override { return false; }
    // True from the first request on, because nothing ever fulfils the promise.
    bool isSynchronizing() const override { return requests > 0; }
    std::shared_future<bool> SynchronizeAsync() override {
        ++requests;
        return _never.get_future().share();
    }
    int requests = 0;

private:
    // A member, so that it lives as long as the clock: a promise that is destroyed makes its
    // future ready with an error, which would end the wait this class is meant to keep open.
    std::promise<bool> _never;
};

// Online settings that never touch the network; the tests below change
// what they need.
class StubSettings : public Online::IOnlineSettings<Online::SettingsData> {
public:
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return false; }
    std::optional<Engine::TimeSpan> age() const override { return std::nullopt; }
    // With no age and always expired, these settings look as if they had never been downloaded, so
    // whoever asks finds a reason to download.
    bool isExpired() const override { return true; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const Online::SettingsData& data() const override { return _data; }
    // Goes through the virtual DownloadAsync, so both ways of starting a download are counted in
    // one place, and a derived class need only override that one.
    Engine::RoutineHandle DownloadIfExpiredAsync() override { return DownloadAsync(); }
    Engine::RoutineHandle DownloadAsync() override {
        ++downloadsStarted;
        // An empty handle: no routine is started, so downloaded never fires and the state stays as
        // the class reports it.
        return {};
    }
    Engine::RoutineHandle DownloadSetsAsync(Online::OnlineSettingsDownloadSetsCompleteHandler) override { return {}; }
    int downloadsStarted = 0;

protected:
    // Open to derived classes so that they can fill in the data a test needs.
    Online::SettingsData _data;

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

// A download that never finishes, as with no network.
class StuckSettings final : public StubSettings {
public:
    // Keeps the download wait going until its own time limit, since the answer never changes.
    bool isDownloading() const override { return true; }
};

TEST(Startup, RecordsTheCheckpointsAndProgressInOrderAndReachesTheMenu) {
    StartupHarness game("checkpoints");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    const std::vector<std::string> expected = {"Start",
                                               "SetupCalenders",
                                               "ExceptionHandler",
                                               "Console",
                                               "Log",
                                               "FileLogger",
                                               "BindServices",
                                               "InitializeAllTypesInAssembly_App",
                                               "ISaveGame",
                                               "AnalyticsSdk+TimeSync+OnlineSettings",
                                               "LoadBackground",
                                               "CityData",
                                               "MainData",
                                               "Load",
                                               "UIRoot",
                                               "IAnalyticsInitializer",
                                               "ApplicationAnalytics",
                                               "AppTerminationAnalytics",
                                               "LowMemoryTrigger",
                                               "FrameTimingReporter",
                                               "QualityService",
                                               "SetFidelity",
                                               "GameData",
                                               "IAudioSystem",
                                               "AssignmentService",
                                               "CreatePools",
                                               "ApplyBend",
                                               "CameraMachineBehaviour",
                                               "Preload",
                                               "IUnlockService",
                                               "Reminders",
                                               "SetupNativeViewElements",
                                               "IVaultService",
                                               "StateBasedAudio",
                                               "ConvertCurrencies",
                                               "SetLocalization",
                                               "CascadingUnlocks",
                                               "CharacterAssignmentReselection",
                                               "CustomCullingLayers",
                                               "INotificationAnalytics",
                                               "IQualityPerformanceService",
                                               "ISinglePlayerLeaderboardService",
                                               "UICrashReporterContext",
                                               "ITalentService",
                                               "IEnergyService",
                                               "WorkshopDataService",
                                               "IPiggyBankService",
                                               "DroneDeliveryManager",
                                               "IInAppPurchaseService",
                                               "PromoCodeService",
                                               "PrepareRun"};
    // Comparing the whole list catches a step that is missing, added, repeated or moved. A new
    // start-up step therefore has to be entered here at its place.
    EXPECT_EQ(game.Checkpoints(), expected);

    LoadingScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->firstStageProgress(), (std::vector<float>{0.0f, 0.1f, 0.5f, 0.9f}));
    // The value 0.31415927 appears twice because two successive steps report the same progress;
    // the timeline test below shows which steps lie between them.
    EXPECT_EQ(screen->secondStageProgress(),
              (std::vector<float>{0.1337f, 0.31415927f, 0.31415927f, 0.42f, 0.666f, 0.8f, 1.0f}));
    // No run was saved at the last quit, so the menu closed the loading screen.
    EXPECT_EQ(screen->stage(), LoadingScreen::Stage::Closed);

    auto& scenes = game.runtime->scenes();
    // The data scenes and the main scene must stay loaded behind the menu; only the city's loading
    // scene is expected to be gone.
    EXPECT_NE(scenes.GetSceneByName("Scenes/Cities/NewYorkData"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Scenes/MainData"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Scenes/MainScene"), nullptr);
    // Left by the menu after the age gate.
    EXPECT_EQ(scenes.GetSceneByName("Scenes/Cities/NewYorkLoad"), nullptr);
}

// The loading state's checkpoints and the loading screen's progress in one
// timeline: each progress value is put down before the checkpoint that
// follows it, so a value reported one step late moves in the timeline.
class TimelineStats final : public App::Build::ILoadingStats {
public:
    void SetCheckpoint(std::string_view name) override {
        // Has to come before the name is added. The other way round, a value reported before this
        // checkpoint would be listed after it.
        TakeProgress();
        timeline.emplace_back(name);
    }
    std::string GetFormattedLog() const override { return {}; }
    // Copies just the values that have come since the last call. With two of three already taken,
    // only the third is added, so calling it at every checkpoint repeats nothing. While there is
    // no loading screen it does nothing.
    void TakeProgress() {
        if (auto* screen = Screen()) {
            const auto& values = screen->secondStageProgress();
            // std::to_string writes six decimals, so 0.1337f becomes "0.133700" and 0.31415927f
            // becomes "0.314159", which is how the expected list spells them.
            for (; _taken < values.size(); ++_taken)
                timeline.push_back(std::to_string(values[_taken]));
        }
    }
    std::vector<std::string> timeline;

private:
    // How many progress values are in the timeline already, and so the index of the next one to
    // copy.
    std::size_t _taken = 0;
};

TEST(Startup, EachLoadingProgressValueFollowsItsStep) {
    StartupHarness game("timeline");
    auto stats = std::make_shared<TimelineStats>();
    game.settings.adjustBindings = [stats](Core::Injection::Resolver& r) {
        // The standard binding has to go first, so that this object is the one that answers for
        // the interface.
        r.Unbind<App::Build::ILoadingStats>();
        r.registry().Register<TimelineStats>([](Engine::TypeBuilder<TimelineStats>& t) {
            t.Name("TimelineStats").Implements<App::Build::ILoadingStats>();
        });
        r.Constant<App::Build::ILoadingStats>(stats).Resolves<App::Build::ILoadingStats>();
    };
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // Picks up values reported after the last checkpoint, which no later checkpoint would bring
    // in. One that came late would then show up after "PrepareRun".
    stats->TakeProgress();
    // Begins at "Load", the fourteenth checkpoint of the full list; the thirteen before it are not
    // expected in this object.
    const std::vector<std::string> expected = {"Load",
                                               "UIRoot",
                                               "0.133700",
                                               "IAnalyticsInitializer",
                                               "ApplicationAnalytics",
                                               "AppTerminationAnalytics",
                                               "LowMemoryTrigger",
                                               "FrameTimingReporter",
                                               "0.314159",
                                               "QualityService",
                                               "SetFidelity",
                                               "0.314159",
                                               "GameData",
                                               "IAudioSystem",
                                               "0.420000",
                                               "AssignmentService",
                                               "CreatePools",
                                               "ApplyBend",
                                               "CameraMachineBehaviour",
                                               "Preload",
                                               "IUnlockService",
                                               "Reminders",
                                               "0.666000",
                                               "SetupNativeViewElements",
                                               "0.800000",
                                               "IVaultService",
                                               "StateBasedAudio",
                                               "ConvertCurrencies",
                                               "1.000000",
                                               "SetLocalization",
                                               "CascadingUnlocks",
                                               "CharacterAssignmentReselection",
                                               "CustomCullingLayers",
                                               "INotificationAnalytics",
                                               "IQualityPerformanceService",
                                               "ISinglePlayerLeaderboardService",
                                               "UICrashReporterContext",
                                               "ITalentService",
                                               "IEnergyService",
                                               "WorkshopDataService",
                                               "IPiggyBankService",
                                               "DroneDeliveryManager",
                                               "IInAppPurchaseService",
                                               "PromoCodeService",
                                               "PrepareRun"};
    EXPECT_EQ(stats->timeline, expected);
}

// Writes a payload sealed under the current user-data salt.
void SealUserData(const std::filesystem::path& file, const std::string& payload) {
    // The file system is rooted at the file's own folder, so only the bare file name is passed to
    // it below.
    auto fs = std::make_shared<Persistence::Storage::SafeFileSystem>(file.parent_path().string(), std::nullopt, 0);
    const auto& salt = Persistence::Save::SaveSalts::UserData(6);
    Persistence::Storage::FileSystemExtensions::SaveRawData(
        *fs->WithSalt(std::vector<std::uint8_t>(salt.begin(), salt.end()))->File(file.filename().string()),
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
}

// Sorted because a directory is listed in no particular order, while the tests compare with a
// fixed list. Names come without their path and include whatever lies in the folder.
std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each case damages the user folder, starts the game on it and expects an error view with no scene
// loaded. In the second case three files go in and three remain: the newest, userData, is looked
// for under userData.corrupt-1 afterwards, so giving up on a save must rename it and not delete
// it.
TEST(Startup, AFailedSaveLoadStopsOnTheErrorViewAndRequestsNoScene) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        std::vector<std::string> left; // the user folder afterwards: nothing deleted
        const char* newestNow;         // where the newest file's bytes are then
    } cases[] = {
        {"not an envelope, no backup",
         [](const std::filesystem::path& folder) {
             // The stream is a temporary and closes at the end of this statement, so the bytes are
             // written out before start-up reads them.
             std::ofstream(folder / "userData", std::ios::binary) << "not a save file";
         },
         {"userData"},
         "userData"},
        {"every generation damaged",
         [](const std::filesystem::path& folder) {
             // Unlike the plain text of the first case, these files are properly sealed; what
             // makes them unusable is the empty object inside. Both backups get the same, so there
             // is no good generation to fall back on.
             for (const char* name : {"userData", "userData.bak", "userData.bak.bak"})
                 SealUserData(folder / name, "{}");
         },
         {"userData", "userData.corrupt-1", "userData.corrupt-2"},
         "userData.corrupt-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartupHarness game("broken-save");
        const auto folder = game.dataFolder / "offlineUser";
        // Start-up has not run yet, so the folder has to be made before the damage can be written
        // into it.
        std::filesystem::create_directories(folder);
        c.damage(folder);
        // Read before the start, because afterwards these bytes may lie under another name.
        const std::string newest = [&] {
            std::ifstream in(folder / "userData", std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }();
        game.Start();
        // The menu is never reached in these cases, so there is no event to wait for; a fixed
        // number of frames gives start-up the time to go wrong.
        game.Step(30);

        LoadingScreen* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->stage(), LoadingScreen::Stage::Error);
        EXPECT_FALSE(Bootstrapper::mainSceneRequested());
        auto& scenes = game.runtime->scenes();
        // All cities are tried, so the check holds whichever city start-up would have picked.
        for (City city : Level::AllCities) {
            EXPECT_EQ(scenes.GetSceneByName(Bootstrapper::CityScene(Bootstrapper::CityLoadScene, city)), nullptr);
            EXPECT_EQ(scenes.GetSceneByName(Bootstrapper::CityScene(Bootstrapper::CityDataScene, city)), nullptr);
        }
        EXPECT_EQ(scenes.GetSceneByName(Bootstrapper::MainDataScene), nullptr);
        EXPECT_EQ(scenes.GetSceneByName(Bootstrapper::MainScene), nullptr);
        EXPECT_FALSE(game.inMenu());
        // The damaged files stay for the next start or a repair by hand.
        EXPECT_EQ(Files(folder), c.left);
        std::ifstream kept(folder / c.newestNow, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        // Byte for byte the same as before: moving the file is allowed, rewriting it is not.
        EXPECT_EQ(text, newest);
    }
}

TEST(Startup, WithoutNetworkReachesTheMenuAfterTheBoundedTimeWaitAndTheDownloadWait) {
    StartupHarness game("offline");
    game.settings.offline = false; // the stand-ins answer for the network
    auto clock = std::make_shared<SilentClock>();
    auto settings = std::make_shared<StuckSettings>();
    // Twelve frames at 0.25 s make exactly these 3 s. Changing either number changes the frame
    // count expected below.
    game.settings.timeSyncWaitLimitSeconds = 3.0;
    game.realSecondsPerFrame = 0.25; // scripted real time: twelve frames make the time limit
    game.settings.adjustBindings = [clock, settings](Core::Injection::Resolver& r) {
        r.Unbind<Online::ISynchronizedDateTimeProvider>();
        // Both interfaces are rebound to the one clock, so that code asking only for the time does
        // not get it from another source.
        r.Unbind<Online::IDateTimeProvider>();
        r.registry().Register<SilentClock>([](Engine::TypeBuilder<SilentClock>& t) {
            t.Name("SilentClock")
                .Implements<Online::ISynchronizedDateTimeProvider>()
                .Implements<Online::IDateTimeProvider>();
        });
        r.Constant<SilentClock>(clock)
            .Resolves<Online::ISynchronizedDateTimeProvider>()
            .And<Online::IDateTimeProvider>();
        r.Unbind<Online::IOnlineSettings<Online::SettingsData>>();
        r.Constant<Online::IOnlineSettings<Online::SettingsData>>(settings)
            .Resolves<Online::IOnlineSettings<Online::SettingsData>>();
    };
    game.Start();

    // The limit lies far above the 332 frames allowed below, so a start that is merely slow fails
    // on that bound and only a real hang fails here.
    const int frames = game.StepUntilMenu(2000);
    ASSERT_GT(frames, 0) << "start-up hung without network";
    // 12 frames of time wait (3 s real at 0.25 s a frame), then 300 frames
    // (5 s of 1/60 s frame time) for the download, then a handful of scene
    // and loading frames.
    EXPECT_GE(frames, 12 + 300);
    // The upper bound matters as much as the lower one: a wait that ran twice or restarted its
    // limit would still reach the menu, but later than this.
    EXPECT_LE(frames, 12 + 300 + 20);
    EXPECT_GE(clock->requests, 1);
    // Still running when the menu is there, so the wait was given up and not fulfilled.
    EXPECT_TRUE(settings->isDownloading());
    // Running out of time must not start the download over again.
    EXPECT_EQ(settings->downloadsStarted, 1);
}

// A time source that is already synchronised, or that answers when the
// test says so.
class ScriptedClock final : public Online::ISynchronizedDateTimeProvider {
public:
    // A promise hands out its future only once. Taking it here and keeping a shared copy lets any
    // number of requests receive the same answer.
    explicit ScriptedClock(bool synchronized) : _synchronized(synchronized) { _answer = _promise.get_future().share(); }
    Engine::DateTime utcNow() const override { return Engine::DateTime(2024, 5, 1, Engine::DateTimeKind::Utc); }
    // Fixed for the clock's lifetime; Answer completes the request but does not change this.
    bool isSynchronized() const override { return _synchronized; }
    bool isSynchronizing() const override {
        // Waiting for zero seconds only asks whether the answer is there and never blocks. The
        // result is true from the first request until Answer is called.
        return requests > 0 && _answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    std::shared_future<bool> SynchronizeAsync() override {
        ++requests;
        return _answer;
    }
    // May be called once per clock, since a promise that already has its value throws on a second
    // one.
    void Answer() { _promise.set_value(true); }
    int requests = 0;

private:
    bool _synchronized;
    std::promise<bool> _promise;
    std::shared_future<bool> _answer;
};

// A download that has already finished; it notes the frame of every
// question whether it is still running, and of its first start (the
// main screen asks again when it is shown: the stub has no age).
class FinishedSettings final : public StubSettings {
public:
    bool isDownloading() const override {
        // The method is const, which is why the list is mutable. Each entry is the frame of one
        // question, so both the number of questions and their timing can be checked.
        polls.push_back(Engine::Time::frameCount());
        return false;
    }
    Engine::RoutineHandle DownloadAsync() override {
        // Only the first start is kept, as later ones would move the frame that the tests measure
        // from. The initial -1 means that no download has begun.
        if (startFrame < 0) startFrame = Engine::Time::frameCount();
        return {};
    }
    mutable std::vector<int> polls;
    int startFrame = -1;
};

void UseTimeAndSettings(StartupHarness& game, std::shared_ptr<ScriptedClock> clock,
                        std::shared_ptr<FinishedSettings> settings) {
    // The pointers are captured by value, so clock and settings live as long as the function that
    // binds them, while the test keeps its own hold on the same objects.
    game.settings.adjustBindings = [clock, settings](Core::Injection::Resolver& r) {
        r.Unbind<Online::ISynchronizedDateTimeProvider>();
        r.Unbind<Online::IDateTimeProvider>();
        r.registry().Register<ScriptedClock>([](Engine::TypeBuilder<ScriptedClock>& t) {
            t.Name("ScriptedClock")
                .Implements<Online::ISynchronizedDateTimeProvider>()
                .Implements<Online::IDateTimeProvider>();
        });
        r.Constant<ScriptedClock>(clock)
            .Resolves<Online::ISynchronizedDateTimeProvider>()
            .And<Online::IDateTimeProvider>();
        r.Unbind<Online::IOnlineSettings<Online::SettingsData>>();
        r.Constant<Online::IOnlineSettings<Online::SettingsData>>(settings)
            .Resolves<Online::IOnlineSettings<Online::SettingsData>>();
    };
}

// Measures the gap between the start of the download and the first question about it. A start in
// frame n has to be followed by that question in frame n + 1: the time wait costs one frame even
// when there is nothing to wait for.
TEST(Startup, TimeAlreadySynchronisedWaitsExactlyOneFrameBeforeTheDownloadWait) {
    StartupHarness game("time-synced");
    game.settings.offline = false; // the stand-ins answer for the network
    auto clock = std::make_shared<ScriptedClock>(true);
    auto settings = std::make_shared<FinishedSettings>();
    UseTimeAndSettings(game, clock, settings);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    // A clock that is already right must not be asked to synchronise again.
    EXPECT_EQ(clock->requests, 0);
    ASSERT_GE(settings->startFrame, 0);
    // The first question of the download wait (loading asks again later).
    ASSERT_FALSE(settings->polls.empty());
    // Both numbers come from the same frame counter, so the difference is in whole frames however
    // many passed before.
    EXPECT_EQ(settings->polls.front() - settings->startFrame, 1);
}

// The download is finished from the start and only the time is missing, so the test can hold
// start-up in the time wait, release it and look at the single frame that follows.
TEST(Startup, ADownloadFinishedBeforeTheTimeWaitEndsSpendsNoFrameWaitingForIt) {
    StartupHarness game("download-first");
    auto clock = std::make_shared<ScriptedClock>(false);
    auto settings = std::make_shared<FinishedSettings>();
    UseTimeAndSettings(game, clock, settings);
    game.Start();
    game.Step(5);
    EXPECT_EQ(clock->requests, 1);
    // Although the download is done, nobody has asked about it: the two waits run one after the
    // other, the time first.
    EXPECT_TRUE(settings->polls.empty()) << "the download wait began before the time answered";

    // Answered between two frames, so the next step is the first that can notice it.
    clock->Answer();
    game.Step();
    const int answeredFrame = Engine::Time::frameCount();
    // Exactly one question: the first reply already says the download is over, and the wait ends
    // without asking in a further frame.
    ASSERT_EQ(settings->polls.size(), 1u);
    EXPECT_EQ(settings->polls.front(), answeredFrame);
    // The step after the download wait ran in that same frame.
    const auto checkpoints = game.Checkpoints();
    // The checkpoint belongs to the step after both waits. Finding it now, before any other step,
    // shows that the finished download cost no frame of its own.
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "AnalyticsSdk+TimeSync+OnlineSettings"),
              checkpoints.end());
    EXPECT_GT(game.StepUntilMenu(600), 0);
}

TEST(Startup, GivesTheDeviceAnIdOnceAndSendsItWithTheDownload) {
    StartupHarness game("device-id");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    // Asserted before the value is read, since reading an empty optional is undefined.
    ASSERT_TRUE(save->device().halvexDeviceId.has_value());
    const std::string id = *save->device().halvexDeviceId;
    EXPECT_EQ(id.size(), 36u);
    // Searching for the capitals A to F shows that any hex letters in the id are lower case.
    EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos);
    auto settings = Service::Get<Online::IOnlineSettings<Online::SettingsData>>();
    EXPECT_EQ(settings->parameter("Halvex-Device-Id"), id);
    // Runs the download step a second time on a save that has its id by now; it must find that id
    // and keep it, or the device would look new at every start.
    Bootstrapper::DownloadOnlineSettings(*save);
    EXPECT_EQ(*save->device().halvexDeviceId, id);
}

TEST(Startup, OneKeptInputHandlerAnswersBothFacesAndHearsTheKeyboard) {
    StartupHarness game("input-handler");
    Engine::ScriptedInputSource keys(100.0f);
    game.Start();
    // Declared after the harness and the key source, so it is destroyed before them; it works on
    // the loop of the one and holds a pointer to the other.
    Engine::InputSystem input(game.runtime->loop(), &keys);
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto inputHandler = Service::Get<Run::Input::IInputHandler>();
    auto simulation = Service::Get<Run::Input::IInputSimulation>();
    auto* handler = dynamic_cast<Run::Input::InputHandler*>(inputHandler.get());
    ASSERT_NE(handler, nullptr);
    // Compared after a cast to the concrete class, because pointers to two different interfaces of
    // one object need not hold the same address. Two separate handlers would leave simulated input
    // unheard by those who listen on the other.
    EXPECT_EQ(dynamic_cast<Run::Input::InputHandler*>(simulation.get()), handler);
    EXPECT_GT(handler->screenDpi(), 0.0f) << "at the quality service's render scale";
    std::vector<Run::Input::SwipeDirection> swipes;
    auto sub = inputHandler->onSwipeStart().Subscribe([&](Run::Input::SwipeDirection d) { swipes.push_back(d); });
    // The autopilot steers through these keys.
    keys.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::RightArrow);
    // The key is set for the next frame. Three steps cover that frame and two more, so a swipe
    // reported again in a later frame would be seen too.
    game.Step(3);
    EXPECT_EQ(swipes, (std::vector<Run::Input::SwipeDirection>{Run::Input::SwipeDirection::Right}));
}

TEST(Startup, ASecondEntrySceneDoesNothing) {
    StartupHarness game("second-start");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // Resolver and checkpoint count are noted before the entry scene is loaded again, as they are
    // what a second start would change.
    Core::Injection::Resolver* first = Bootstrapper::resolver();
    const std::size_t checkpoints = game.Checkpoints().size();
    game.runtime->scenes().LoadScene(Bootstrapper::EntryScene);
    game.Step(5);
    // The same resolver means the same services; a new one would cut the running menu off from the
    // objects it already uses.
    EXPECT_EQ(Bootstrapper::resolver(), first);
    EXPECT_EQ(game.Checkpoints().size(), checkpoints);
    EXPECT_TRUE(game.inMenu());
}

// The city of a launch, from the season schedules at the trusted time.
class FixedSettings final : public StubSettings {
public:
    // Assigned in the body because the field belongs to the base class and cannot be named in this
    // initialiser list.
    explicit FixedSettings(Online::SettingsData data) { _data = std::move(data); }
};

// An empty optional is passed on as it is, so a season without a schedule list stays distinct from
// one whose list is empty.
Online::SeasonSettings Season(City city, std::optional<std::vector<LiveOps::Events::Schedule>> schedules) {
    Online::SeasonSettings season;
    season.city = city;
    season.schedules = std::move(schedules);
    return season;
}

TEST(Startup, ChoosesTheCityOfTheFirstRunningSeason) {
    using LiveOps::Events::Schedule;
    // The fixed moment that every schedule below is placed around: noon on 15 June.
    const Engine::DateTime now(2024, 6, 15, 12, 0, 0, Engine::DateTimeKind::Utc);
    const Schedule running(Engine::DateTime(2024, 6, 1), Engine::DateTime(2024, 7, 1));
    const Schedule alsoRunning(Engine::DateTime(2024, 6, 10), Engine::DateTime(2024, 6, 20));
    const Schedule later(Engine::DateTime(2024, 7, 1), Engine::DateTime(2024, 8, 1));
    const Schedule over(Engine::DateTime(2024, 1, 1), Engine::DateTime(2024, 2, 1));
    // Ends at the very second of the chosen moment. A period's end is exclusive, so this season no
    // longer counts, while one second earlier it would.
    const Schedule endsNow(Engine::DateTime(2024, 6, 1), Engine::DateTime(2024, 6, 15, 12, 0, 0));

    struct Case {
        const char* name;
        std::optional<std::vector<Online::SeasonSettings>> seasons;
        City expected;
    };
    // A missing season list and a list with nothing running give different cities, New York and
    // Rio. With two running seasons the order in the list decides, not the dates: Tokyo's period
    // began on 1 June and London's on 10 June, yet London wins because it stands first.
    const std::vector<Case> cases = {
        {"no season list", std::nullopt, City::NewYork},
        {"empty season list", std::vector<Online::SeasonSettings>{}, City::Rio},
        {"no season running", std::vector{Season(City::Tokyo, std::vector{later, over})}, City::Rio},
        {"season without schedules skipped",
         std::vector{Season(City::Tokyo, std::nullopt), Season(City::London, std::vector{running})}, City::London},
        {"first of two running wins",
         std::vector{Season(City::London, std::vector{alsoRunning}), Season(City::Tokyo, std::vector{running})},
         City::London},
        {"a period ending now no longer runs", std::vector{Season(City::Tokyo, std::vector{endsNow})}, City::Rio},
    };
    for (const Case& c : cases) {
        Online::SettingsData data;
        data.seasonPassSeasons = c.seasons;
        // The time and the settings are passed in, so the choice can be tested without starting
        // the game, and the case's name is added to tell which row failed.
        EXPECT_EQ(Bootstrapper::GetActiveCity(now, FixedSettings(data)), c.expected) << c.name;
    }
}

} // namespace
} // namespace Vellgate::Tests
