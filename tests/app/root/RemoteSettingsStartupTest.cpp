// Start-up through the real composition root against the local backend:
// the settings download it waits for at most 5 s of frame time, what a
// served record changes (the city, the time servers), what failures leave,
// the cached record of the last start when the backend is unreachable, and
// a refused body that the web cache does not serve again.

#include "StartupHarness.h"

#include "engine/loop/Console.h"
#include "engine/platform/MachineClock.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/NtpDateTimeProvider.h"
#include "online/SettingsData.h"
#include "online/http/Headers.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>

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

class RemoteSettingsStartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        backend = new Tools::TestBackend::TestBackend();
        backend->Start();
    }
    static void TearDownTestSuite() {
        backend->Stop();
        delete backend;
        backend = nullptr;
    }
    void SetUp() override {
        backend->ClearScripts();
        backend->ClearLog();
    }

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
    static ScriptedAnswer Settings(std::string body) {
        ScriptedAnswer answer;
        answer.body = std::move(body);
        answer.contentType = "application/json";
        answer.headers.emplace_back(
            "Expires", *Online::Http::Headers::ConvertValue(Engine::MachineClock().utcNow() + Engine::TimeSpan::FromHours(1)));
        return answer;
    }
    static std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> OnlineSettings() {
        return Service::Get<Online::IOnlineSettings<Online::SettingsData>>();
    }

    static inline Tools::TestBackend::TestBackend* backend = nullptr;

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
    ScriptedAnswer stall = Settings(TokyoSettings);
    stall.fault = Fault::StallBeforeHeaders;
    ScriptedAnswer drip = Settings(TokyoSettings);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(OnlineSettings()->isDownloading(), c.outlastsTheWait);
        backend->ClearScripts();
    }
}

TEST_F(RemoteSettingsStartupTest, AServedRecordChoosesTheCityAndTheTimeServersAndServesTheNextOfflineStart) {
    backend->Script("/api/v2/settings", Settings(TokyoSettings));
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
        std::filesystem::create_directories(saved);
        for (const char* name : {"onlinesettings", "onlinesettings.meta"})
            std::filesystem::copy_file(game.dataFolder / name, saved / name);
    }
    StartupHarness offline("settings-offline");
    for (const char* name : {"onlinesettings", "onlinesettings.meta"})
        std::filesystem::copy_file(saved / name, offline.dataFolder / name);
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
    backend->Script("/api/v2/settings", Settings(R"({"result": {"seasonPassSeasons": [)"));
    StartupHarness game("settings-refused");
    Start(game, backend->httpUrl("/"));
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_TRUE(Logged("[OnlineSettings] Download: Downloaded data could not be parsed."));
    EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::NewYork);

    // Saved, so the next start asks with the same device id (the same
    // address, the same cache entry).
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    backend->Script("/api/v2/settings", Settings(TokyoSettings));
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    int asked = 0;
    for (const auto& request : backend->RequestLog()) asked += request.path == "/api/v2/settings";
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::Tokyo);
}

} // namespace
} // namespace Vellgate::Tests
