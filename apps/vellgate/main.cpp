// vellgate: parses the command line, builds the engine (runtime, player
// preferences over the data folder, the asset database over content/),
// registers the game's types and loads the entry scene, whose composition
// root takes over. It plays in a window (SDL2 + OpenGL) or headless; a
// headless run is played by the autopilot (in the window only with
// --autoplay). Every application state change is printed, and the run ends
// with a digest of what happened, which a replay of a recording matches.
#include "app/root/BindingCatalogue.h"
#include "app/root/Bootstrapper.h"
#include "app/root/GameInstaller.h"
#include "app/root/Service.h"
#include "app/root/StartupSettings.h"
#include "app/root/StoryOnboardingTrigger.h"
#include "app/states/AppState.h"
#include "app/states/Autopilot.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/states/StateTypeName.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Sha256.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/MergedInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SessionRecorder.h"
#include "engine/input/SessionReplay.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/SystemClock.h"
#include "engine/loop/Time.h"
#include "engine/prefs/FilePrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "level/generation/City.h"
#ifdef VG_DEVELOPMENT_BUILD
#include "core/injection/Resolver.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/SpreadsheetUploader.h"
#endif
#include "ui/core/IUISystem.h"
#include "ui/core/LoadingScreen.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"

#ifdef VG_HAS_WINDOW
#include "engine/window/GameWindow.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SdlInputSource.h"
#ifdef VG_DEVELOPMENT_BUILD
#include "engine/window/ImGuiBackend.h"
#endif

#include <SDL2/SDL.h>
#endif
#ifdef VG_HAS_AUDIO_DEVICE
#include "engine/audio/sdl/SdlAudioDevice.h"
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// SIGTERM and SIGINT only note the signal; the frame loop turns it into a
// quit through the application between two frames.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void NoteQuitSignal(int signal) { quitSignal = signal; }

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int QuitSignal() { return quitSignal; }

struct Options {
    bool headless = false;
    bool window = false;
    bool autoplay = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string record;
    std::string replay;
    long long frames = -1;
    double seconds = -1.0;
    std::optional<long long> seed;
    std::string dataDir;
    std::string contentDir;
    std::string backend;
    std::string backendCa;
    std::string store;
    std::string storeKey;
    std::string ads;
    bool simulatedAds = false;
    std::string analyticsJournal;
    std::string screenshot;
    std::optional<std::uint16_t> ntpPort;
    bool digest = false;
    // End at the first frame the menu is current (start-up benchmarks).
    bool untilMenu = false;
    // A challenge event's id: the autopilot plays that challenge.
    std::string challenge;
    // Development builds: one frame-rate benchmark run (lane, seconds,
    // frames per sample), its row posted to the backend's spreadsheet
    // service (the document id from --benchmark-sheet).
    bool fpsBenchmark = false;
    std::string benchmarkLane;
    float benchmarkSeconds = 0.0f;
    int benchmarkSampleRate = 0;
    std::string benchmarkSheet;
    // Development builds: a story asset opened in the story popup once the
    // menu is reached.
    std::string storyOnboarding;
};

// Without a quit (autopilot off, or a start-up stopped on its error view)
// a headless run ends after this much simulated time.
constexpr double DefaultHeadlessSeconds = 60.0;

void Usage(std::FILE* out) {
    std::fputs(
        "usage: vellgate [--headless | --window] [--autoplay] [--frames N] [--seconds N] [--until-menu] [--seed "
        "N] [--digest] "
        "[--screen WxH] [--record FILE | --replay FILE] [--data-dir DIR] [--content DIR] [--backend URL]\n"
        "       [--backend-ca FILE] [--store URL] [--store-key FILE] [--ads URL] [--simulated-ads] [--ntp-port N]\n"
        "       [--analytics-journal FILE] [--screenshot FILE] [--challenge EVENT-ID]\n"
        "       [--fps-benchmark LANE SECONDS FRAMES-PER-SAMPLE [--benchmark-sheet ID]]\n"
        "       [--story-onboarding STORY-ASSET] (these three in development builds)\n",
        out);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

#ifdef VG_DEVELOPMENT_BUILD
// Starts the benchmark once the menu is reached (with shield and automatic
// revive, so the run lasts the recording) and answers the exit code when it
// has ended: 0 for an uploaded row, 1 otherwise; -1 while it goes on.
int StepBenchmark(std::shared_ptr<Vellgate::Debug::FpsBenchmarkManager>& benchmark, bool inMenu,
                  const Options& options) {
    if (!benchmark) {
        Vellgate::Core::Injection::Resolver* resolver = Vellgate::App::Root::Bootstrapper::resolver();
        if (!inMenu || !resolver) return -1;
        benchmark = resolver->Get<Vellgate::Debug::FpsBenchmarkManager>();
        std::printf("vellgate: benchmark %s, %g s, %d frames a sample\n", options.benchmarkLane.c_str(),
                    options.benchmarkSeconds, options.benchmarkSampleRate);
        std::fflush(stdout);
        benchmark->StartFpsBenchmark(options.benchmarkLane, options.benchmarkSeconds, options.benchmarkSampleRate, true,
                                     true);
        return -1;
    }
    if (!benchmark->finished()) return -1;
    for (const auto& [title, description] : benchmark->notices())
        std::printf("vellgate: benchmark %s: %s\n", title.c_str(), description.c_str());
    const auto& notices = benchmark->notices();
    const bool uploaded = !notices.empty() && notices.back().first == "FPS Benchmark Upload" &&
                          notices.back().second == Vellgate::Debug::SpreadsheetUploader::UploadSuccessfulMessage;
    std::fflush(stdout);
    return uploaded ? 0 : 1;
}
#endif

// Returns false (after printing why) on a bad command line.
bool Parse(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vellgate: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--until-menu") {
            o.untilMenu = true;
        } else if (arg == "--digest") {
            o.digest = true;
        } else if (arg == "--screen") {
            const char* v = value("--screen");
            const std::string_view text = v ? v : "";
            const std::size_t x = text.find('x');
            if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), o.screenWidth) ||
                !ParseNumber(text.substr(x + 1), o.screenHeight) || o.screenWidth < 1 || o.screenHeight < 1 ||
                o.screenWidth > 16384 || o.screenHeight > 16384) {
                std::fprintf(stderr, "vellgate: --screen needs WIDTHxHEIGHT, e.g. 1080x1920\n");
                return false;
            }
        } else if (arg == "--record" || arg == "--replay") {
            const char* v = value(argv[i]);
            if (!v || !*v) return false;
            (arg == "--record" ? o.record : o.replay) = v;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v || !ParseNumber(v, o.frames) || o.frames < 0) {
                std::fprintf(stderr, "vellgate: --frames needs a whole number >= 0\n");
                return false;
            }
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            char* end = nullptr;
            o.seconds = v ? std::strtod(v, &end) : -1.0;
            if (!v || *end != '\0' || !std::isfinite(o.seconds) || o.seconds < 0) {
                std::fprintf(stderr, "vellgate: --seconds needs a number >= 0\n");
                return false;
            }
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            long long seed = 0;
            if (!v || !ParseNumber(v, seed)) {
                std::fprintf(stderr, "vellgate: --seed needs a whole number\n");
                return false;
            }
            o.seed = seed;
        } else if (arg == "--ntp-port") {
            const char* v = value("--ntp-port");
            unsigned port = 0;
            if (!v || !ParseNumber(std::string_view(v), port) || port == 0 || port > 65535) {
                std::fprintf(stderr, "vellgate: --ntp-port needs a port number (1-65535)\n");
                return false;
            }
            o.ntpPort = static_cast<std::uint16_t>(port);
        } else if (arg == "--backend-ca") {
            const char* v = value("--backend-ca");
            if (v == nullptr) return false;
            o.backendCa = v;
        } else if (arg == "--store" || arg == "--store-key") {
            const char* v = value(argv[i]);
            if (!v || !*v) return false;
            (arg == "--store" ? o.store : o.storeKey) = v;
        } else if (arg == "--ads") {
            const char* v = value("--ads");
            if (!v || !*v) return false;
            o.ads = v;
        } else if (arg == "--simulated-ads") {
            // Shipped builds always play the ad network's videos.
            if (!Vellgate::App::Root::BindingCatalogue::InstallsDebugTools()) {
                std::fprintf(stderr, "vellgate: --simulated-ads is only accepted in development builds (this "
                                     "build installs no debug tools)\n");
                return false;
            }
            o.simulatedAds = true;
        } else if (arg == "--analytics-journal") {
            const char* v = value("--analytics-journal");
            if (!v || !*v) return false;
            o.analyticsJournal = v;
        } else if (arg == "--challenge") {
            const char* v = value("--challenge");
            if (!v || !*v) return false;
            o.challenge = v;
        } else if (arg == "--story-onboarding") {
            const char* v = value("--story-onboarding");
            if (!v) return false;
            o.storyOnboarding = v;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v || !*v) return false;
            o.screenshot = v;
        } else if (arg == "--fps-benchmark" || arg == "--benchmark-sheet") {
#ifdef VG_DEVELOPMENT_BUILD
            if (arg == "--benchmark-sheet") {
                const char* v = value("--benchmark-sheet");
                if (!v) return false;
                o.benchmarkSheet = v;
                continue;
            }
            if (i + 3 >= argc) {
                std::fprintf(stderr, "vellgate: --fps-benchmark needs a lane, seconds and frames per sample\n");
                return false;
            }
            o.fpsBenchmark = true;
            o.benchmarkLane = argv[++i];
            char* end = nullptr;
            const char* secondsText = argv[++i];
            o.benchmarkSeconds = std::strtof(secondsText, &end);
            if (*end != '\0' || !std::isfinite(o.benchmarkSeconds) || o.benchmarkSeconds > 3600.0f ||
                !ParseNumber(std::string_view(argv[++i]), o.benchmarkSampleRate)) {
                std::fprintf(stderr, "vellgate: --fps-benchmark needs seconds (up to 3600) and a whole number of "
                                     "frames per sample\n");
                return false;
            }
#else
            std::fprintf(stderr, "vellgate: %s is a development command; this release build has no benchmark\n",
                         argv[i]);
            return false;
#endif
        } else if (arg == "--data-dir" || arg == "--content" || arg == "--backend") {
            const char* v = value(argv[i]);
            if (!v || !*v) return false;
            (arg == "--data-dir" ? o.dataDir : arg == "--content" ? o.contentDir : o.backend) = v;
        } else {
            std::fprintf(stderr, "vellgate: unknown option %s\n", argv[i]);
            return false;
        }
    }
    if (o.headless && o.window) {
        std::fprintf(stderr, "vellgate: --headless and --window exclude each other\n");
        return false;
    }
    if (!o.record.empty() && !o.replay.empty()) {
        std::fprintf(stderr, "vellgate: --record and --replay exclude each other\n");
        return false;
    }
    if (o.window && !o.replay.empty()) {
        std::fprintf(stderr, "vellgate: a replay plays headless (drop --window)\n");
        return false;
    }
    if (!o.challenge.empty() && !o.headless && !o.autoplay && o.replay.empty()) {
        std::fprintf(stderr, "vellgate: --challenge is played by the autopilot (add --headless or --autoplay)\n");
        return false;
    }
    if (!o.storyOnboarding.empty()) {
#ifdef VG_DEVELOPMENT_BUILD
        const bool tools = Vellgate::App::Root::BindingCatalogue::InstallsDebugTools();
#else
        const bool tools = false;
#endif
        if (!tools) {
            std::fprintf(stderr, "vellgate: --story-onboarding is a development tool; this build has no such tools\n");
            return false;
        }
    }
    if (!o.storeKey.empty() && o.store.empty()) {
        std::fprintf(stderr, "vellgate: --store-key needs --store\n");
        return false;
    }
    if (!o.storeKey.empty()) {
        std::error_code error;
        if (!fs::is_regular_file(o.storeKey, error)) {
            std::fprintf(stderr, "vellgate: cannot read the store key %s\n", o.storeKey.c_str());
            return false;
        }
    }
    if (!o.screenshot.empty() && (o.headless || !o.replay.empty())) {
        std::fprintf(stderr, "vellgate: --screenshot needs the window (drop --headless and --replay)\n");
        return false;
    }
    return true;
}

// The content folder: --content, else the default one (AssetDatabase).
std::optional<fs::path> FindContent(const Options& options) {
    if (!options.contentDir.empty()) return fs::path(options.contentDir);
    return Engine::AssetDatabase::FindDefaultRoot();
}

// Prints the application's state changes once its state machine exists.
// A change made inside another state's entry is reported by the machine
// before the outer one; the printer orders each frame's changes into the
// chain the player went through.
class StatePrinter {
public:
    using AppState = Vellgate::App::States::AppState;

    void Poll() {
        Attach();
        std::string previous = _last;
        while (!_pending.empty()) {
            auto next =
                std::find_if(_pending.begin(), _pending.end(), [&](const auto& c) { return c.first == previous; });
            if (next == _pending.end()) next = _pending.begin();
            Print("state", next->first + " -> " + next->second);
            previous = _last = next->second;
            _pending.erase(next);
            _menuPrinted = false;
        }
        PrintMenu();
    }
    void WatchLoadingScreen() {
        if (_screenWatched) return;
        auto* screen = Engine::SceneObject::FindObjectOfType<Vellgate::UI::Core::LoadingScreen>(true);
        if (!screen) return;
        _screenWatched = true;
        _stage = screen->stageChanged().Subscribe([this](Vellgate::UI::Core::LoadingScreen::Stage stage) {
            using Stage = Vellgate::UI::Core::LoadingScreen::Stage;
            Print("loading screen", stage == Stage::Second   ? "second stage"
                                    : stage == Stage::Closed ? "closed"
                                                             : "error view");
        });
    }
    bool inMenu() const { return _last == "AppMenuState"; }
    bool errorView() {
        // Asked every frame: the scene (a live track included) is searched
        // only while no loading screen has been found.
        auto* screen = _loadingScreen.get();
        if (!screen) {
            screen = Engine::SceneObject::FindObjectOfType<Vellgate::UI::Core::LoadingScreen>(true);
            _loadingScreen = Engine::Handle<Vellgate::UI::Core::LoadingScreen>(screen);
        }
        return screen && screen->stage() == Vellgate::UI::Core::LoadingScreen::Stage::Error;
    }
    void Print(const char* what, const std::string& text) {
        char line[64];
        std::snprintf(line, sizeof line, "[%7.2f s] ", Engine::Time::unscaledTimeAsDouble());
        const std::string full = line + std::string(what) + ": " + text + "\n";
        _history += full;
        std::fputs(full.c_str(), stdout);
        std::fflush(stdout);
    }
    // What the run did (every printed line, the frames and the time they
    // took), hashed: the same seed, deltas and input give the same digest.
    std::string Digest() const {
        const std::string text = _history + "frames " + std::to_string(Engine::Time::frameCount()) + " time " +
                                 std::to_string(Engine::Time::unscaledTimeAsDouble()) + "\n";
        const auto hash = Engine::Sha256::HashData(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        std::string hex;
        for (std::uint8_t b : hash) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", b);
            hex += two;
        }
        return hex;
    }

private:
    // Once per menu entry, when the main screen has shown: its current page
    // and the status bar's mode.
    void PrintMenu() {
        if (_menuPrinted || _last != "AppMenuState") return;
        std::shared_ptr<Vellgate::UI::Core::IUISystem> ui;
        std::shared_ptr<Vellgate::UI::Menu::StatusBarManager> bars;
        try {
            ui = Vellgate::App::Root::Service::Get<Vellgate::UI::Core::IUISystem>();
            bars = Vellgate::App::Root::Service::Get<Vellgate::UI::Menu::StatusBarManager>();
        } catch (const std::exception&) {
            return;
        }
        auto* main = ui ? dynamic_cast<Vellgate::UI::Menu::MainScreen*>(ui->currentScreen()) : nullptr;
        if (!main || !bars || !main->showed()) return;
        _menuPrinted = true;
        const Engine::EnumInfo* modes =
            Engine::TypeRegistry::Default().Get<Vellgate::UI::Menu::StatusBarMode>().enumInfo();
        const Engine::EnumInfo::Entry* mode =
            modes ? modes->FindByValue(static_cast<std::int64_t>(bars->currentStatusBarMode())) : nullptr;
        Print("main screen", "page " + main->GetCurrentPageName().value_or("none") + ", status bar " +
                                 (mode ? mode->name : std::string("?")));
    }

    void Attach() {
        if (_attached) return;
        auto* host = Engine::SceneObject::FindObjectOfType<Vellgate::App::States::StateMachineBehaviour>(true);
        if (!host || !host->stateMachine().hasInitialized()) return;
        _attached = true;
        auto& machine = host->stateMachine();
        _last = Vellgate::Core::States::StateTypeName::OfObject(machine.currentState());
        Print("state", _last);
        _changed = machine.onStateChanged().Subscribe([this](AppState* from, AppState* to) {
            using Vellgate::Core::States::StateTypeName;
            _pending.emplace_back(StateTypeName::OfObject(from), StateTypeName::OfObject(to));
        });
    }

    bool _attached = false;
    bool _screenWatched = false;
    bool _menuPrinted = false;
    std::string _history;
    Engine::Handle<Vellgate::UI::Core::LoadingScreen> _loadingScreen;
    std::string _last;
    std::vector<std::pair<std::string, std::string>> _pending;
    Engine::Subscription _changed;
    Engine::Subscription _stage;
};

} // namespace

// Whether the process ends by tearing every object down: in builds under a
// sanitizer (VG_FULL_TEARDOWN), where the teardown finds faults, and when
// VG_FULL_TEARDOWN=1 asks for it (leak checks by other tools).
bool FullTeardown() {
#ifdef VG_FULL_TEARDOWN
    return true;
#else
    const char* asked = std::getenv("VG_FULL_TEARDOWN");
    return asked && *asked && std::strcmp(asked, "0") != 0;
#endif
}

#ifdef VG_HAS_WINDOW
// Without --window or --headless a window opens only on a real desktop
// driver: SDL falls back to its offscreen driver without saying so, which
// would draw a window nobody sees.
bool DesktopDriver(std::string& why) {
    const std::string driver = Engine::GameWindow::ProbeVideoDriver();
    if (driver == "x11" || driver == "wayland") return true;
    why = driver.empty() ? "no video driver" : "the video driver is " + driver + ", not x11 or wayland";
    return false;
}
#endif

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!Parse(argc, argv, options, help)) {
        Usage(stderr);
        return 2;
    }
    if (help) {
        Usage(stdout);
        return 0;
    }

    std::optional<Engine::SessionRecording> recording;
    if (!options.replay.empty()) {
        try {
            recording = Engine::SessionRecording::Load(options.replay);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vellgate: %s\n", error.what());
            return 1;
        }
        options.headless = true;
        options.seed = recording->seed;
        options.screenWidth = recording->screenWidth;
        options.screenHeight = recording->screenHeight;
    }

#ifdef VG_HAS_WINDOW
    std::unique_ptr<Engine::GameWindow> window;
    if (!options.headless) {
        std::string why;
        if (options.window || DesktopDriver(why)) {
            Engine::WindowOptions w;
            w.logicalWidth = options.screenWidth;
            w.logicalHeight = options.screenHeight;
            window = Engine::GameWindow::Open(w, why);
            if (!window && options.window) {
                std::fprintf(stderr, "vellgate: cannot open a window: %s\n", why.c_str());
                return 1;
            }
        }
        if (!window) {
            std::fprintf(stderr, "vellgate: %s; playing headless with the autopilot\n", why.c_str());
            options.headless = true;
        } else {
            std::printf("vellgate: window on %s (%s)%s\n", window->driver().c_str(), window->renderer().c_str(),
                        window->vsync() ? ", vsync" : "");
        }
    }
#else
    if (options.window) {
        std::fprintf(stderr, "vellgate: built without the window back end (run scripts/install-deps)\n");
        return 1;
    }
    if (!options.headless) {
        std::fprintf(stderr, "vellgate: built without the window back end; playing headless with the autopilot\n");
        options.headless = true;
    }
#endif
    // A benchmark steers its own run.
    if (options.headless) options.autoplay = !options.fpsBenchmark;

    std::optional<fs::path> content = FindContent(options);
    if (!content) {
        std::fprintf(stderr, "vellgate: no content folder found (use --content DIR)\n");
        return 1;
    }

    Vellgate::App::Root::StartupSettings settings = Vellgate::App::Root::StartupSettings::Defaults();
    if (!options.dataDir.empty()) {
        settings.dataFolder = options.dataDir;
        settings.cacheFolder = settings.dataFolder / "cache";
    }
    if (!options.backend.empty()) settings.UseBackend(options.backend);
    if (!options.backendCa.empty()) settings.backendCaFile = options.backendCa;
    settings.storeUrl = options.store;
    if (!options.storeKey.empty()) settings.storeKeyFile = options.storeKey;
    settings.adsUrl = options.ads;
    settings.simulatedAds = options.simulatedAds;
    if (options.ntpPort) settings.ntpPort = *options.ntpPort;
    // Every call the analytics SDKs get, one JSON line each; nothing is sent.
    if (!options.analyticsJournal.empty()) settings.analyticsJournalFile = options.analyticsJournal;
    // Recorded and replayed sessions, and headless runs not pointed at a
    // backend, stay off the network so they play the same frames anywhere.
    settings.offline = !options.record.empty() || !options.replay.empty() || (!window && options.backend.empty());
#ifdef VG_DEVELOPMENT_BUILD
    if (options.fpsBenchmark) {
        // The test backend's spreadsheet service; a plain-http address is
        // taken only because the backend is named on the command line.
        if (!options.backend.empty())
            settings.benchmarkUpload.scriptUrl =
                options.backend + (options.backend.back() == '/' ? "" : "/") + "spreadsheet/v1/exec";
        settings.benchmarkUpload.documentId = options.benchmarkSheet;
        settings.benchmarkUpload.acceptLoopbackHttp = !options.backend.empty();
    }
#endif
    settings.openUrlsInBrowser = static_cast<bool>(window);
#if defined(VG_HAS_WINDOW) && defined(VG_DEVELOPMENT_BUILD)
    // The debug overlays draw with Dear ImGui over the game's picture.
    std::unique_ptr<Engine::ImGuiBackend> debugGui;
    if (window) {
        try {
            Engine::GameWindow* shown = window.get();
            debugGui = std::make_unique<Engine::ImGuiBackend>(
                window->backend(), options.screenWidth, options.screenHeight, [shown, &options](float x, float y) {
                    const Engine::Vector2 p = shown->WindowToLogical(x, y);
                    return Engine::Vector2(p.x, static_cast<float>(options.screenHeight) - p.y);
                });
            Engine::ImGuiBackend* gui = debugGui.get();
            window->setEventObserver([gui](const SDL_Event& e) { gui->Take(e); });
            settings.debugGui = debugGui.get();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vellgate: no debug GUI: %s\n", e.what());
        }
    }
#endif
#ifdef VG_HAS_AUDIO_DEVICE
    // A window plays its sounds; without a device it goes on silent.
    if (window) {
        try {
            settings.audioDevice = std::make_shared<Engine::SdlAudioDevice>();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vellgate: no sound: %s\n", e.what());
        }
    }
#endif
    std::error_code folderError;
    fs::create_directories(settings.dataFolder, folderError);
    if (folderError) {
        std::fprintf(stderr, "vellgate: cannot create the data folder %s: %s\n", settings.dataFolder.string().c_str(),
                     folderError.message().c_str());
        return 1;
    }
    // A launch without --seed draws one of its own and prints it, so that the
    // runs it plays can be played again with that --seed (and a recording
    // carries the seed it was played with).
    if (!options.seed) options.seed = static_cast<std::int32_t>(std::random_device{}());
    Engine::Random::ResetShared(static_cast<std::int32_t>(*options.seed));

    // Screen keeps the logical size in the window too, so layout and inch
    // thresholds are the same as headless.
    Engine::Screen::Device device;
    device.width = options.screenWidth;
    device.height = options.screenHeight;
    Engine::Screen::Configure(device);

    const double delta = Engine::HeadlessClock::DefaultDelta;
    long long frames = options.frames;
    if (options.seconds >= 0.0 && options.headless) {
        // The autopilot plays runs back to back for those seconds and then
        // finishes the run under way; the limit leaves it the time to, even
        // for a run that never dies. A revive the autopilot answers lets the
        // runner run once more.
        using Vellgate::App::States::Autopilot;
        const double slack =
            options.autoplay ? Autopilot::SessionRunSeconds * (1 + Autopilot::SessionRevives) + 10.0 : 0.0;
        long long bySeconds = std::llround((options.seconds + slack) / delta);
        frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
    }
    // A recording holds the frame its session quit in: the replay asks to
    // quit before that last frame, as the recorded session did (or finds
    // the recorded session's own quit in it).
    if (recording) frames = std::max<long long>(0, static_cast<long long>(recording->frames.size()) - 1);
    if (frames < 0 && options.headless) frames = std::llround(DefaultHeadlessSeconds / delta);
    // Start-up, the check, the run and the upload, with their time-outs.
    if (options.fpsBenchmark && options.headless && options.frames < 0)
        frames = std::llround((options.benchmarkSeconds + 60.0) / delta);

    std::unique_ptr<Engine::SessionReplay> replay;
    if (recording) replay = std::make_unique<Engine::SessionReplay>(*recording);
    std::unique_ptr<Engine::SessionRecorder> recorder;
    if (!options.record.empty())
        recorder = std::make_unique<Engine::SessionRecorder>(*options.seed, options.screenWidth, options.screenHeight);

    int code = 0;
    try {
        std::unique_ptr<Engine::IFrameClock> clock;
        Engine::HeadlessClock* headlessClock = nullptr;
        if (replay) clock = replay->MakeClock();
        else if (options.headless) {
            auto own = std::make_unique<Engine::HeadlessClock>(delta);
            headlessClock = own.get();
            clock = std::move(own);
        } else clock = std::make_unique<Engine::SystemClock>();
        if (recorder) clock = recorder->Wrap(std::move(clock));
        Engine::Runtime runtime(std::move(clock));

        Engine::NullRenderBackend nullBackend;
        Engine::IRenderBackend* backend = &nullBackend;
        // The autopilot steers through these keys. A replay plays the keys
        // it recorded instead: the autopilot then presses into a source
        // nobody reads, deciding as it did.
        Engine::ScriptedInputSource autopilotKeys(Engine::Screen::dpi() > 0.0f ? Engine::Screen::dpi() : 160.0f);
        Engine::IInputSource* inputSource = replay             ? static_cast<Engine::IInputSource*>(replay.get())
                                            : options.autoplay ? &autopilotKeys
                                                               : nullptr;
#ifdef VG_HAS_WINDOW
        // The window's input with the autopilot's keys after it.
        std::unique_ptr<Engine::MergedInputSource> merged;
        if (window) {
            backend = &window->backend();
            inputSource = &window->input();
            if (options.autoplay) {
                merged = std::make_unique<Engine::MergedInputSource>(window->input(), autopilotKeys);
                inputSource = merged.get();
            }
            window->Attach(runtime.loop());
        }
#endif
        if (replay) replay->Attach(runtime.loop());
        Engine::InputSystem input(runtime.loop(), inputSource);
        Engine::RenderPipeline pipeline(runtime.loop(), backend);
        if (recorder) recorder->Attach(runtime.loop(), &input);

        Engine::PlayerPrefs::Install(std::make_shared<Engine::PlayerPrefs>(
            std::make_shared<Engine::FilePrefsStorage>(settings.dataFolder / Engine::PlayerPrefs::DefaultFileName)));
        auto database = std::make_shared<Engine::AssetDatabase>(*content);
        Vellgate::App::Root::InstallGame(runtime.scenes(), database, settings);

        std::printf("vellgate: content %s, data %s\n", content->string().c_str(), settings.dataFolder.string().c_str());
        std::printf("vellgate: seed %lld\n", *options.seed);
        StatePrinter printer;
        // After the window's own set-up, which may install handlers of its own.
        CatchQuitSignals();
        const auto entry = runtime.scenes().LoadScene(Vellgate::App::Root::Bootstrapper::EntryScene);
        Engine::Subscription acted;
        Engine::Subscription autopilotRuns;
        Engine::Subscription challengeLines;
        Engine::Subscription refusals;
        Engine::Subscription viewLines;
        Vellgate::App::States::Autopilot* autopilotBehaviour = nullptr;
        if (options.autoplay) {
            Engine::SceneObject* pilot = runtime.scenes().CreateObject("Autopilot");
            runtime.scenes().DontDestroyOnLoad(pilot);
            auto* autopilot = pilot->AddComponent<Vellgate::App::States::Autopilot>();
            acted = autopilot->acted().Subscribe(
                [&printer](const std::string& action) { printer.Print("autopilot", action); });
            autopilotRuns = autopilot->runEnded().Subscribe([](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            });
            // What a challenge run ended with, and why one was not played.
            challengeLines = autopilot->challengeReported().Subscribe([](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            });
            // The revive popup and the game-over screen as the autopilot meets them.
            viewLines = autopilot->viewReported().Subscribe(
                [&printer](const std::string& line) { printer.Print("autopilot", line); });
            refusals = autopilot->refused().Subscribe(
                [](const std::string& reason) { std::fprintf(stderr, "vellgate: %s\n", reason.c_str()); });
            autopilot->challengeEventId = options.challenge;
            autopilot->seed = *options.seed;
            autopilot->steeringInput = &autopilotKeys;
            // The same in a window, headless and in a replay, so a recording
            // replays to the same runs: a person's play, runs ended by the
            // runner's own collisions (the cap only ends one that never dies).
            autopilot->PlayAsSession();
            if (options.headless && options.seconds >= 0.0) autopilot->playSeconds = options.seconds;
            autopilotBehaviour = autopilot;
        }

        // Headless and replayed runs count frames; a window runs until it
        // is closed, or for --seconds of the time its frames took.
        // An entry scene that does not build leaves nothing to show, so the
        // run ends with its error. Saves that cannot be loaded stop start-up
        // on the loading screen's error view, which waits for the player;
        // with nobody to read it, a headless run ends there with a failure.
        // Every other end (a limit, SIGTERM or SIGINT, the window closed)
        // quits through the application, so its quit listeners (the save
        // game among them) run in the last frame.
        bool quitAsked = false;
        bool storyOpened = options.storyOnboarding.empty();
        std::string stopped;
        Engine::FrameLoop& loop = runtime.loop();
#ifdef VG_DEVELOPMENT_BUILD
        std::shared_ptr<Vellgate::Debug::FpsBenchmarkManager> benchmark;
#endif
        for (long long i = 0;; ++i) {
            if (!quitAsked) {
                const char* why = nullptr;
                if (frames >= 0 && i >= frames) why = "time limit reached";
                else if (!options.headless && options.seconds >= 0.0 &&
                         Engine::Time::unscaledTimeAsDouble() >= options.seconds)
                    why = "time limit reached";
                else if (const int signal = QuitSignal()) why = signal == SIGINT ? "SIGINT" : "SIGTERM";
                if (why) {
                    // Told outside the digest: a replay ends where its
                    // recording did, whichever way that session ended.
                    std::printf("[%7.2f s] vellgate: %s, quitting\n", Engine::Time::unscaledTimeAsDouble(), why);
                    std::fflush(stdout);
                    loop.Quit(0);
                    quitAsked = true;
                }
            }
            if (!runtime.RunFrame()) break;
            printer.WatchLoadingScreen();
            printer.Poll();
            if (entry->failed())
                stopped = std::string("the entry scene ") + Vellgate::App::Root::Bootstrapper::EntryScene +
                          " could not be loaded";
            else if (options.headless && printer.errorView()) stopped = "start-up stopped on the loading error view";
            if (!stopped.empty()) break;
#ifdef VG_DEVELOPMENT_BUILD
            if (options.fpsBenchmark && !quitAsked) {
                const int result = StepBenchmark(benchmark, printer.inMenu(), options);
                if (result >= 0) {
                    loop.Quit(result);
                    quitAsked = true;
                }
            }
#endif
            if (!storyOpened && printer.inMenu()) {
                storyOpened = true;
                std::string error;
                if (Vellgate::App::Root::StoryOnboardingTrigger::Open(
                        options.storyOnboarding, Vellgate::App::Root::StoryOnboardingTrigger::CityBackground, error))
                    printer.Print("story onboarding", "opened " + options.storyOnboarding);
                else
                    std::fprintf(stderr, "vellgate: --story-onboarding %s: %s\n", options.storyOnboarding.c_str(),
                                 error.c_str());
            }
            if (options.untilMenu && printer.inMenu()) {
                printer.Print("vellgate", "menu reached at frame " + std::to_string(Engine::Time::frameCount()));
                break;
            }
        }
        if (!stopped.empty()) {
            std::fprintf(stderr, "vellgate: %s\n", stopped.c_str());
            code = 1;
        } else {
            code = loop.hasQuit() ? loop.exitCode() : 0;
        }
        std::printf("vellgate: state digest %s\n", printer.Digest().c_str());
        std::printf("vellgate: city %s\n",
                    std::string(Vellgate::Level::CityName(Vellgate::App::Root::Bootstrapper::GetLoadedCity())).c_str());
        // Seconds of the session held to real time by outside exchanges: a
        // stalled one must not hold it past the start-up wait.
        if (headlessClock) std::printf("vellgate: held to real time %.1f s\n", headlessClock->heldSeconds());
        if (options.digest && autopilotBehaviour) std::printf("digest: %s\n", autopilotBehaviour->digest().c_str());
        if (recorder) {
            recorder->recording().Save(options.record);
            std::printf("vellgate: recorded %zu frames to %s\n", recorder->recording().frames.size(),
                        options.record.c_str());
        }
#ifdef VG_HAS_WINDOW
        // What the window showed last, for whoever looks from outside.
        if (!options.screenshot.empty()) {
            if (window) {
                window->SaveScreenshot(options.screenshot);
                std::printf("vellgate: screenshot %s\n", options.screenshot.c_str());
            } else {
                std::fprintf(stderr, "vellgate: no window was open: no screenshot written\n");
                code = 1;
            }
        }
#else
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "vellgate: built without the window back end: no screenshot written\n");
            code = 1;
        }
#endif
        // Everything the game keeps is on disk by now (a quit has saved).
        // Walking every scene object, template and service only to free
        // memory the system takes back at once costs a large share of a
        // short run; a build that checks its teardown still does it.
        if (!FullTeardown()) {
#ifdef VG_HAS_WINDOW
            window.reset();
            SDL_Quit();
#endif
            std::fflush(nullptr);
            std::_Exit(code);
        }
        database->UnloadTemplates();
        runtime.Shutdown();
        // The composition root's services go while the engine that made them
        // is still there: the process-wide root would outlive its objects.
        Vellgate::App::Root::Bootstrapper::ResetForTests();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellgate: %s\n", error.what());
        return 1;
    }
#ifdef VG_HAS_WINDOW
    window.reset();
    SDL_Quit();
#endif
    return code;
}
