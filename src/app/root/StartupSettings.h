#pragma once
// The settings of one start-up: where the save and cache folders are, the
// backend (the online-settings address and the hosts that may receive the
// player's credentials, with the built-in account and promo-code
// addresses), and how long start-up waits for network time. Defaults()
// is the one place that holds the built-in values; the command line and
// tests change them before the composition root starts.

#include "debug/BenchmarkUploadSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IAudioDevice;
class IClock;
class IExecutor;
class IGuiBackend;
class PlatformJournal;
class PlatformScript;
} // namespace Engine

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

struct StartupSettings {
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;
    std::string onlineSettingsBaseUrl;
    std::vector<std::string> backendHosts;
    std::string defaultAuthUrl;
    std::string defaultPromoCodeUrl;
    // The domain of every backend host, with its leading '.': requests of
    // the backend client to other hosts are logged.
    std::string backendDomainSuffix;
    // The built-in addresses new settings records start with.
    std::string defaultNtpServer;
    std::string defaultSupportUrl;
    std::string defaultPrivacyUrl;
    std::string defaultPromoCodeHelpUrl;
    std::string defaultStoreUrl;
    std::string defaultVersionLookupUrl;
    // The version the client headers announce.
    std::string applicationVersion;
    // One more certificate authority for https exchanges (a local test
    // backend's); empty: the system's alone.
    std::filesystem::path backendCaFile;
    // The store's address ("http://127.0.0.1:PORT/" of a test backend);
    // empty: no store, purchasing is unavailable. Its receipts are checked
    // against the public key in storeKeyFile, or the built-in one when empty.
    std::string storeUrl;
    std::filesystem::path storeKeyFile;
    // The ad network's address ("http://127.0.0.1:PORT/" of a test
    // backend's ad responder); empty: no video ever fills.
    std::string adsUrl;
    // Rewarded videos from the simulated ad system instead of the ad
    // network; honoured only in builds that install debug tools.
    bool simulatedAds = false;
    // Limits of every web exchange: a connection not made in this time, or
    // one moving less than a byte a second for webLowSpeedSeconds, ends as
    // an error instead of waiting for ever.
    double webConnectTimeoutSeconds = 15.0;
    double webLowSpeedSeconds = 30.0;
    // Real seconds that start-up waits for the network-time answer before
    // going on without it; a source that never answers cannot hang start-up.
    double timeSyncWaitLimitSeconds = 3.0;
    // An offline session neither downloads the online settings nor asks
    // time servers, so it takes the same frames on every machine: recorded
    // and replayed sessions, and headless runs not pointed at a backend.
    bool offline = false;
    // The time servers' port (a local test responder's instead of 123).
    std::uint16_t ntpPort = 123;
    // The device's wall clock and uptime; null: the machine's.
    std::shared_ptr<Engine::IClock> deviceClock;
    // Where the sounds' mix goes (the window's playback device); null: the
    // headless device, which only counts it.
    std::shared_ptr<Engine::IAudioDevice> audioDevice;
    // What draws the development build's debug GUI (the window's Dear
    // ImGui); null: nothing draws it (headless), its passes still run.
    Engine::IGuiBackend* debugGui = nullptr;
    // Seconds of real time since start-up; empty: the engine's clock.
    std::function<double()> realtimeSinceStartup;
    // Start-up checkpoints are recorded only in builds that ask for them;
    // tests and the loading-statistics tools turn recording on here.
    bool recordCheckpoints = false;
    // Links the player taps open in the desktop's browser (a game in a
    // window); otherwise they are only recorded.
    bool openUrlsInBrowser = false;
    // The analytics SDKs' journal and script (the advertising id the device
    // reports, the SDKs' answers); null: the composition root makes its own.
    // With a journal file, every call is also written there as a JSON line.
    std::shared_ptr<Engine::PlatformJournal> analyticsJournal;
    std::shared_ptr<Engine::PlatformScript> analyticsScript;
    std::filesystem::path analyticsJournalFile;
    // Where the rewarded-video stand-in raises its events; null: the
    // game's worker pool (events off the main thread, as on a device).
    std::shared_ptr<Engine::IExecutor> rewardedVideoExecutor;
    // Where a development build's frame-rate benchmark posts its rows;
    // a release build ignores it.
    Debug::BenchmarkUploadSettings benchmarkUpload;
    // Runs after every binding and before anything is resolved; tests and
    // tools replace services here (Unbind, then bind their own).
    std::function<void(Core::Injection::Resolver&)> adjustBindings;

    static StartupSettings Defaults();
    // The backend's host joins the host list; an https backend also
    // becomes the built-in account and promo-code address.
    void UseBackend(const std::string& baseUrl);
};

} // namespace Vellgate::App::Root
