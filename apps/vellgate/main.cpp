// vellgate: parses the command line, builds the engine and runs frames.
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    double seconds = -1.0;
    unsigned long long seed = 0;
    std::string dataDir = "content";
};

void Usage(std::FILE* out) {
    std::fputs("usage: vellgate [--headless] [--autoplay] [--frames N] [--seconds N] [--seed N] "
               "[--data-dir DIR] [--backend URL]\n",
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
            // The autopilot arrives with the game; accepted so scripts can pass it now.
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
            if (!v || !ParseNumber(v, o.seed)) {
                std::fprintf(stderr, "vellgate: --seed needs a whole number\n");
                return false;
            }
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            o.dataDir = v;
        } else if (arg == "--backend") {
            if (!value("--backend")) return false;
        } else {
            std::fprintf(stderr, "vellgate: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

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
    // Until the window back end exists every run is headless.
    options.headless = true;

    const double delta = Engine::HeadlessClock::DefaultDelta;
    long long frames = options.frames;
    if (options.seconds >= 0.0) {
        long long bySeconds = std::llround(options.seconds / delta);
        frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
    }
    if (frames < 0) frames = std::llround(10.0 / delta); // a short smoke run

    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(delta));
    Engine::FrameLoop& loop = runtime.loop();

    // Content hook: once the asset loader lands, it is given options.dataDir
    // here, becomes the scene manager's scene source, and the first scene is
    // loaded. The composition root of the game takes over from that scene.
    (void)options.seed;

    int nextReport = 1;
    for (long long i = 0; i < frames; ++i) {
        if (!runtime.RunFrame()) break;
        double simulated = Engine::Time::unscaledTimeAsDouble();
        // Half a frame of slack: the sum of 1/60 s steps lands just under
        // a whole second.
        if (simulated + delta / 2 >= nextReport) {
            std::printf("frame %d, time %.2f s\n", Engine::Time::frameCount(), simulated);
            std::fflush(stdout);
            ++nextReport;
        }
    }
    int code = loop.hasQuit() ? loop.exitCode() : 0;
    runtime.Shutdown();
    return code;
}
