// Start-up through the real composition root against the local backend:
// the settings download it waits for at most 5 s of frame time, what a
// served record changes (the city, the time servers, an event's schedules),
// what failures leave (also a schedule that ends before it starts), the
// cached record of the last start when the backend is unreachable, and a
// refused body that the web cache does not serve again.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "engine/loop/Console.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/VirtualClock.h"
#include "liveops/events/EventSettings.h"
#include "liveops/services/events/Event.h"
#include "liveops/services/events/EventData.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/NtpDateTimeProvider.h"
#include "online/SettingsData.h"
#include "online/http/Headers.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace Vellgate::Tests {
namespace {

using App::Root::Bootstrapper;
using App::Root::Service;
using Tools::TestBackend::Fault;
using Tools::TestBackend::ScriptedAnswer;

const char* const TokyoSettings = R"({"result": {
    "flavour": "served",
    "seasonPassSeasons": [{"city": "Tokyo",
        "schedules": [{"start": "2000-01-01T00:00:00Z", "end": "2100-01-01T00:00:00Z"}]}],
    "timeSettings": {"ntpServers": ["ntp.one.test", "ntp.two.test"]}}})";

class RemoteSettingsStartupTest : public SuiteBackendTest {
protected:
    // Starts the game against the backend (or an address nothing answers)
    // and collects the console lines.
    void Start(StartupHarness& game, const std::string& baseUrl) {
        {
            std::lock_guard lock(_mutex);
            _messages.clear();
        }
        game.settings.UseBackend(baseUrl);
        game.settings.offline = false;
        game.settings.webConnectTimeoutSeconds = 2.0;
        game.Start();
        _console = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) {
                std::lock_guard lock(_mutex);
                _messages.push_back(message);
            });
    }
    bool Logged(const std::string& part) {
        std::lock_guard lock(_mutex);
        for (const auto& m : _messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    static std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> OnlineSettings() {
        return Service::Get<Online::IOnlineSettings<Online::SettingsData>>();
    }
    static void CopySettingsFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::create_directories(to);
        for (const char* name : {"onlinesettings", "onlinesettings.meta"})
            std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing);
    }

private:
    Engine::Subscription _console;
    std::mutex _mutex;
    std::vector<std::string> _messages;
};

TEST_F(RemoteSettingsStartupTest, DownloadsThatStallDripOrFailLetTheMenuComeWithinTheWait) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool outlastsTheWait;
        std::string why;
    };
    ScriptedAnswer stall = SettingsAnswer(TokyoSettings);
    stall.fault = Fault::StallBeforeHeaders;
    ScriptedAnswer drip = SettingsAnswer(TokyoSettings);
    drip.fault = Fault::Drip;
    drip.dripInterval = std::chrono::milliseconds(2000);
    ScriptedAnswer unavailable;
    unavailable.status = 503;
    unavailable.contentType = "application/json";
    unavailable.body = R"({"error": {"category": "Settings", "code": 503, "message": "Down for upkeep"}})";
    const std::vector<Case> cases = {
        {"stall", stall, true, "[OnlineSettings] Download: no answer within the start-up wait"},
        {"drip", drip, true, "[OnlineSettings] Download: no answer within the start-up wait"},
        {"503", unavailable, false, "[OnlineSettings] Download: Request failed: Settings error 503 - Down for upkeep"},
    };
    const auto settingsAsks = [this] {
        size_t asks = 0;
        for (const auto& request : backend->RequestLog())
            if (request.path == "/api/v2/settings") ++asks;
        return asks;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asksBefore = settingsAsks();
        backend->Script("/api/v2/settings", c.answer);
        StartupHarness game(std::string("settings-") + c.name);
        Start(game, backend->httpUrl("/"));
        const int frames = game.StepUntilMenu(2000);
        ASSERT_GT(frames, 0);
        // The time wait ends at once here (the least clock answers false);
        // then at most 300 frames of 1/60 s for the download, and a handful
        // of scene and loading frames.
        EXPECT_LE(frames, 300 + 40);
        EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::NewYork);
        EXPECT_EQ(OnlineSettings()->data().flavour, std::optional<std::string>("none"));
        EXPECT_EQ(Logged("[OnlineSettings] Download: no answer within the start-up wait"), c.outlastsTheWait);
        EXPECT_TRUE(Logged(c.why));
        // A download still running goes on; after a failed one the shown
        // main screen asks again (the settings have no age). That second ask
        // may already have been answered on a busy machine: then the backend
        // has seen it.
        if (c.outlastsTheWait) {
            EXPECT_TRUE(OnlineSettings()->isDownloading());
        } else {
            const bool downloading = OnlineSettings()->isDownloading();
            const size_t asks = settingsAsks() - asksBefore;
            EXPECT_TRUE(downloading || asks >= 2) << asks << " settings requests";
        }
        backend->ClearScripts();
    }
}

TEST_F(RemoteSettingsStartupTest, AServedRecordChoosesTheCityAndTheTimeServersAndServesTheNextOfflineStart) {
    backend->Script("/api/v2/settings", SettingsAnswer(TokyoSettings));
    const auto saved = std::filesystem::temp_directory_path() / ("vg-settings-keep-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saved);
    {
        StartupHarness game("settings-tokyo");
        Start(game, backend->httpUrl("/"));
        ASSERT_GT(game.StepUntilMenu(600), 0);
        EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::Tokyo);
        EXPECT_EQ(Service::Get<Online::NtpDateTimeProvider>()->serverList(),
                  (std::vector<std::string>{"ntp.one.test", "ntp.two.test"}));
        ASSERT_FALSE(backend->RequestLog().empty());
        const auto log = backend->RequestLog();
        const auto& request = log[0];
        EXPECT_EQ(request.path, "/api/v2/settings");
        EXPECT_NE(request.query.find("Halvex-Device-Id="), std::string::npos);
        EXPECT_EQ(request.Header("Halvex-App-Identifier"), "corvane");
        CopySettingsFiles(game.dataFolder, saved);
    }
    StartupHarness offline("settings-offline");
    CopySettingsFiles(saved, offline.dataFolder);
    std::filesystem::remove_all(saved);
    // Nothing listens on port 1.
    Start(offline, "http://127.0.0.1:1/");
    ASSERT_GT(offline.StepUntilMenu(600), 0);
    EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::Tokyo);
    EXPECT_EQ(OnlineSettings()->data().flavour, std::optional<std::string>("served"));
    EXPECT_EQ(Service::Get<Online::NtpDateTimeProvider>()->serverList(),
              (std::vector<std::string>{"ntp.one.test", "ntp.two.test"}));
}

// A body the download refuses leaves the web cache with the refusal: the
// next start asks the backend again instead of refusing the same copy for
// the hour it was fresh.
TEST_F(RemoteSettingsStartupTest, ARefusedBodyIsNotServedFromTheCacheAtTheNextStart) {
    backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"seasonPassSeasons": [)"));
    StartupHarness game("settings-refused");
    Start(game, backend->httpUrl("/"));
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_TRUE(Logged("[OnlineSettings] Download: Downloaded data could not be parsed."));
    EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::NewYork);
    // The shown main screen asks again, as the settings have no age.
    game.Step(30);

    // Saved, so the next start asks with the same device id (the same
    // address, the same cache entry).
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    backend->Script("/api/v2/settings", SettingsAnswer(TokyoSettings));
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    int asked = 0;
    for (const auto& request : backend->RequestLog())
        asked += request.path == "/api/v2/settings";
    EXPECT_EQ(asked, 3) << "the start, the menu's retry, the next start (whose settings are fresh)";
    EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::Tokyo);
}

// The test backend's sample switches the run-distance event on every
// weekend. An event made over the game's own clock and that section sees
// the period, keeps it when the device clock moves, and follows the next
// download at once; a later start served a schedule that ends before it
// starts keeps the record it had and still reaches the menu.
TEST_F(RemoteSettingsStartupTest, AnEventSectionIsReadIntoItsRecordAndABrokenScheduleLeavesTheLastGoodOne) {
    using Engine::DateTime;
    using Engine::DateTimeKind;
    using LiveOps::Events::Schedule;
    const DateTime saturdayNoon(2024, 3, 9, 12, 0, 0, DateTimeKind::Utc);
    const Core::Util::TimePeriod weekend(DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind::Utc),
                                         DateTime(2024, 3, 11, 0, 0, 0, DateTimeKind::Utc));
    const std::vector<Schedule> weekly = {Schedule(DateTime(2024, 1, 6, 0, 0, 0, DateTimeKind::Utc), std::nullopt,
                                                   LiveOps::Events::ScheduleRepeat::Days, 7,
                                                   Engine::TimeSpan::FromDays(2))};
    std::ifstream sample(TestSupport::SourcePath("tools/test-backend/sample-settings.json"));
    ASSERT_TRUE(sample);
    backend->Script("/api/v2/settings",
                    SettingsAnswer({std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()},
                                   Engine::TimeSpan::FromMinutes(-1)));
    const auto saved = std::filesystem::temp_directory_path() / ("vg-settings-event-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saved);
    {
        StartupHarness game("settings-event");
        auto device = std::make_shared<Engine::VirtualClock>(saturdayNoon, Engine::TimeSpan::FromHours(2));
        game.settings.deviceClock = device;
        Start(game, backend->httpUrl("/"));
        ASSERT_GT(game.StepUntilMenu(600), 0);
        auto online = OnlineSettings();
        ASSERT_TRUE(online->data().runDistanceBonusEvent);
        EXPECT_EQ(online->data().runDistanceBonusEvent->schedules(), std::optional(weekly));
        CopySettingsFiles(game.dataFolder, saved);

        const LiveOps::Events::Event event(Service::Get<Online::IDateTimeProvider>(),
                                           std::make_shared<LiveOps::Events::EventData>(),
                                           [online]() -> const LiveOps::Events::IEventSettings* {
                                               const auto& section = online->data().runDistanceBonusEvent;
                                               return section ? &*section : nullptr;
                                           });
        EXPECT_EQ(event.GetActivePeriod(), std::optional(weekend));
        EXPECT_FALSE(event.GetUpcomingPeriod());
        device->setUtcNow(device->utcNow() + Engine::TimeSpan::FromDays(1));
        EXPECT_EQ(event.GetActivePeriod(), std::optional(weekend)) << "the device clock is not the game's";

        backend->Script("/api/v2/settings",
                        SettingsAnswer(R"({"result": {"runDistanceBonusEvent": {"schedules": []}}})"));
        (void)online->DownloadAsync();
        for (int frames = 0; frames < 600 && online->isDownloading(); ++frames) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(online->isDownloading());
        EXPECT_FALSE(event.GetActivePeriod()) << "switched off by the download, no restart";
        EXPECT_FALSE(event.GetUpcomingPeriod());
    }

    backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"flavour": "broken", "runDistanceBonusEvent": {
        "schedules": [{"start": "2024-03-09T00:00:00Z", "end": "2024-03-08T00:00:00Z"}]}}})"));
    StartupHarness again("settings-event-broken");
    CopySettingsFiles(saved, again.dataFolder);
    std::filesystem::remove_all(saved);
    again.settings.deviceClock = std::make_shared<Engine::VirtualClock>(saturdayNoon, Engine::TimeSpan::FromHours(2));
    Start(again, backend->httpUrl("/"));
    ASSERT_GT(again.StepUntilMenu(600), 0);
    EXPECT_TRUE(Logged("[OnlineSettings] Download: Downloaded data could not be parsed."));
    const Online::SettingsData& kept = OnlineSettings()->data();
    EXPECT_EQ(kept.flavour, std::optional<std::string>("none")) << "nothing of the refused body is taken";
    ASSERT_TRUE(kept.runDistanceBonusEvent);
    EXPECT_EQ(kept.runDistanceBonusEvent->schedules(), std::optional(weekly));
}

} // namespace
} // namespace Vellgate::Tests
