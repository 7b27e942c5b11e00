// vellgate: parses the command line, builds the engine (runtime, player
// preferences over the data folder, the asset database over content/),
// registers the game's types and loads the entry scene, whose composition
// root takes over. Without a window back end every run is headless; the
// autopilot plays then (or with --autoplay), and every application state
// change is printed.
#include "app/root/Bootstrapper.h"
#include "app/root/GameTypes.h"
#include "app/root/StartupSettings.h"
#include "app/states/AppState.h"
#include "app/states/StateMachineBehaviour.h"
#include "app/states/StateTypeName.h"
#include "debug/Autopilot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/prefs/FilePrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/LoadingScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    bool headless = false;
    bool autoplay = false;
    long long frames = -1;
    double seconds = -1.0;
    std::optional<long long> seed;
    std::string dataDir;
    std::string contentDir;
    std::string backend;
};

// Without a quit (autopilot off, or a start-up stopped on its error view)
// a headless run ends after this much simulated time.
constexpr double DefaultHeadlessSeconds = 60.0;

void Usage(std::FILE* out) {
    std::fputs("usage: vellgate [--headless] [--autoplay] [--frames N] [--seconds N] [--seed N] "
               "[--data-dir DIR] [--content DIR] [--backend URL]\n",
               out);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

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
        } else if (arg == "--autoplay") {
            o.autoplay = true;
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
        } else if (arg == "--data-dir" || arg == "--content" || arg == "--backend") {
            const char* v = value(argv[i]);
            if (!v || !*v) return false;
            (arg == "--data-dir" ? o.dataDir : arg == "--content" ? o.contentDir : o.backend) = v;
        } else {
            std::fprintf(stderr, "vellgate: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// The content folder: --content, else "content" under the working folder,
// else the source tree's, found upwards from the executable.
std::optional<fs::path> FindContent(const Options& options) {
    if (!options.contentDir.empty()) return fs::path(options.contentDir);
    if (fs::is_regular_file(fs::path("content") / "project.json")) return fs::path("content");
    std::error_code error;
    fs::path at = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    for (at = at.parent_path(); !at.empty() && at != at.root_path(); at = at.parent_path())
        if (fs::is_regular_file(at / "content" / "project.json")) return at / "content";
    return std::nullopt;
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
            auto next = std::find_if(_pending.begin(), _pending.end(), [&](const auto& c) { return c.first == previous; });
            if (next == _pending.end()) next = _pending.begin();
            Print("state", next->first + " -> " + next->second);
            previous = _last = next->second;
            _pending.erase(next);
        }
    }
    void WatchLoadingScreen() {
        if (_screenWatched) return;
        auto* screen = Engine::SceneObject::FindObjectOfType<Vellgate::UI::Core::LoadingScreen>(true);
        if (!screen) return;
        _screenWatched = true;
        _stage = screen->stageChanged().Subscribe([](Vellgate::UI::Core::LoadingScreen::Stage stage) {
            using Stage = Vellgate::UI::Core::LoadingScreen::Stage;
            Print("loading screen", stage == Stage::Second   ? "second stage"
                                    : stage == Stage::Closed ? "closed"
                                                             : "error view");
        });
    }
    static void Print(const char* what, const std::string& text) {
        std::printf("[%7.2f s] %s: %s\n", Engine::Time::unscaledTimeAsDouble(), what, text.c_str());
        std::fflush(stdout);
    }

private:
    void Attach() {
        if (_attached) return;
        auto* host = Engine::SceneObject::FindObjectOfType<Vellgate::App::States::StateMachineBehaviour>(true);
        if (!host || !host->stateMachine().hasInitialized()) return;
        _attached = true;
        auto& machine = host->stateMachine();
        _last = Vellgate::App::States::StateTypeName::OfObject(machine.currentState());
        Print("state", _last);
        _changed = machine.onStateChanged().Subscribe([this](AppState* from, AppState* to) {
            using Vellgate::App::States::StateTypeName;
            _pending.emplace_back(StateTypeName::OfObject(from), StateTypeName::OfObject(to));
        });
    }

    bool _attached = false;
    bool _screenWatched = false;
    std::string _last;
    std::vector<std::pair<std::string, std::string>> _pending;
    Engine::Subscription _changed;
    Engine::Subscription _stage;
};

} // namespace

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
    // There is no window back end yet: a run that asks for a window plays
    // headless too, with the autopilot, as on a machine without a display.
    if (!options.headless) {
        std::fprintf(stderr, "vellgate: no window back end yet; playing headless with the autopilot\n");
        options.headless = true;
        options.autoplay = true;
    }
    if (options.headless) options.autoplay = true;

    std::optional<fs::path> content = FindContent(options);
    if (!content) {
        std::fprintf(stderr, "vellgate: no content folder found (use --content DIR)\n");
        return 1;
    }

    Vellgate::App::Root::StartupSettings settings = Vellgate::App::Root::StartupSettings::Defaults();
    if (!options.dataDir.empty()) settings.dataFolder = options.dataDir;
    if (!options.backend.empty()) settings.UseBackend(options.backend);
    std::error_code folderError;
    fs::create_directories(settings.dataFolder, folderError);
    if (folderError) {
        std::fprintf(stderr, "vellgate: cannot create the data folder %s: %s\n", settings.dataFolder.string().c_str(),
                     folderError.message().c_str());
        return 1;
    }
    if (options.seed) Engine::Random::ResetShared(static_cast<std::int32_t>(*options.seed));

    const double delta = Engine::HeadlessClock::DefaultDelta;
    long long frames = options.frames;
    if (options.seconds >= 0.0) {
        long long bySeconds = std::llround(options.seconds / delta);
        frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
    }
    if (frames < 0) frames = std::llround(DefaultHeadlessSeconds / delta);

    int code = 0;
    try {
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(delta));
        Engine::PlayerPrefs::Install(std::make_shared<Engine::PlayerPrefs>(
            std::make_shared<Engine::FilePrefsStorage>(settings.dataFolder / Engine::PlayerPrefs::DefaultFileName)));
        auto database = std::make_shared<Engine::AssetDatabase>(*content);
        Vellgate::App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database->components());
        Engine::Resources::Install(database);
        runtime.scenes().setSceneSource(database.get());
        Vellgate::App::Root::Bootstrapper::SetStartupSettings(settings);

        std::printf("vellgate: content %s, data %s\n", content->string().c_str(), settings.dataFolder.string().c_str());
        runtime.scenes().LoadScene(Vellgate::App::Root::Bootstrapper::EntryScene);
        Engine::Subscription acted;
        if (options.autoplay) {
            Engine::SceneObject* pilot = runtime.scenes().CreateObject("Autopilot");
            runtime.scenes().DontDestroyOnLoad(pilot);
            auto* autopilot = pilot->AddComponent<Vellgate::Debug::Autopilot>();
            acted = autopilot->acted().Subscribe([](const std::string& action) { StatePrinter::Print("autopilot", action); });
        }

        StatePrinter printer;
        for (long long i = 0; i < frames; ++i) {
            if (!runtime.RunFrame()) break;
            printer.WatchLoadingScreen();
            printer.Poll();
        }
        Engine::FrameLoop& loop = runtime.loop();
        code = loop.hasQuit() ? loop.exitCode() : 0;
        if (!loop.hasQuit()) StatePrinter::Print("vellgate", "time limit reached");
        database->UnloadTemplates();
        runtime.Shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellgate: %s\n", error.what());
        return 1;
    }
    return code;
}
