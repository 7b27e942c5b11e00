// The game's start-up as a player meets it: the whole vellgate process,
// from exec to exit, on a data folder that already holds a save. Headless
// to the first menu frame (--until-menu), on the shipped content and on a
// copy with every template twice (each template file beside a twin with its
// own root name, the twins of the chunk templates in the run's chunk list
// and catalogue too); in the offscreen window (SDL's offscreen driver, Mesa's
// software GL) to the first drawn frame and to the first menu frame.
//
// Each repetition is one run: the wall time is measured here around the
// process, the CPU time and the peak resident memory are GNU time's for the
// game alone (a child of this large process would carry its pages into its
// own peak). Quote the medians; the machine's load moves single runs.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFile.h"
#include "engine/json/JsonParseOptions.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Value.h"
#include "engine/json/ValueDictionary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Json::Value;

// The shipped content, found from the executable as the game finds it.
fs::path ContentRoot() { return Engine::AssetDatabase::FindDefaultRoot().value_or("content"); }

struct Outcome {
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
    int status = -1;
};

// Runs the command under GNU time, output thrown away; extra environment
// entries as NAME=VALUE.
Outcome Run(const std::vector<std::string>& command, const std::vector<std::string>& environment = {}) {
    const fs::path measured = fs::temp_directory_path() / ("vellgate-startup-" + std::to_string(::getpid()) + ".time");
    std::vector<std::string> full = {"/usr/bin/time", "-f", "%U %S %M", "-o", measured.string()};
    full.insert(full.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& word : full)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        for (const std::string& entry : environment)
            ::putenv(const_cast<char*>(entry.c_str()));
        std::FILE* null = std::freopen("/dev/null", "w", stdout);
        (void)null;
        null = std::freopen("/dev/null", "w", stderr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    Outcome outcome;
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    double user = 0.0, system = 0.0, peakKiB = 0.0;
    if (std::FILE* in = std::fopen(measured.c_str(), "r")) {
        // GNU time writes "Command exited with non-zero status N" first when it did.
        char line[256];
        while (std::fgets(line, sizeof line, in))
            if (std::sscanf(line, "%lf %lf %lf", &user, &system, &peakKiB) == 3) break;
        std::fclose(in);
    }
    fs::remove(measured);
    outcome.cpuSeconds = user + system;
    outcome.peakMiB = peakKiB / 1024.0;
    return outcome;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Value Parse(const std::string& text) {
    Engine::Json::JsonParseOptions options;
    options.strict = true;
    options.ignoreCase = false;
    return Engine::Json::JsonParser::Parse(text, options);
}

void Write(const fs::path& file, const Value& document) {
    std::string text;
    Engine::Json::JsonWriter writer(text, true);
    writer.WriteValue(document);
    std::ofstream(file, std::ios::binary) << text << "\n";
}

Value* Member(Value& object, std::string_view key) {
    return object.isDictionary() ? object.asDictionary().Find(key) : nullptr;
}

// A copy of content with every template twice; the chunk templates' twins
// are in the run's chunk list and the catalogue, the others lie beside
// their originals (read when something asks for them, as any template).
fs::path DoubledContent(const fs::path& content, const fs::path& target) {
    fs::remove_all(target);
    fs::copy(content, target, fs::copy_options::recursive);
    std::vector<std::string> chunkTwins;
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (Engine::ContentFile::PeekType(entry.path(), entry.path().string()) !=
            std::optional<std::string>("Template"))
            continue;
        Value document = Parse(Read(entry.path()));
        Value* root = Member(document, "root");
        if (Value* name = root ? Member(*root, "name") : nullptr) name->asString() += "Twin";
        const fs::path twin = entry.path().parent_path() / (entry.path().stem().string() + "Twin.json");
        Write(twin, document);
        const std::string relative = fs::relative(twin, target).replace_extension().generic_string();
        if (relative.rfind("Level/Chunks/", 0) == 0) chunkTwins.push_back(relative);
    }
    const fs::path dataFile = target / "Level/Generation/NormalRunLevelGenerationData.json";
    Value data = Parse(Read(dataFile));
    Value& templates = *Member(*Member(data, "fields"), "_levelChunkTemplatesData");
    Value& list = *Member(templates, "_levelChunkList");
    Value::List& chunks = Member(list, "_levelChunks")->asList();
    Value::List& selected = Member(list, "_chunksSelectedForUse")->asList();
    const fs::path catalogueFile = target / "Level/Generation/ChunkCatalogue.json";
    Value catalogue = Parse(Read(catalogueFile));
    Engine::Json::ValueDictionary& entries = Member(*Member(catalogue, "fields"), "chunks")->asDictionary();
    const std::size_t listed = chunks.size();
    for (std::size_t i = 0; i < listed; ++i) {
        const std::string original = Member(chunks[i], "$asset")->asString();
        const std::string twin = original + "Twin";
        const Value* described = entries.Find(original);
        if (!described) continue;
        Value entry = *described;
        Member(entry, "name")->asString() += "Twin";
        entries.Set(twin, std::move(entry));
        Engine::Json::ValueDictionary reference;
        reference.Set("$asset", Value(twin));
        chunks.push_back(Value(std::move(reference)));
        selected.push_back(selected[i]);
    }
    Write(dataFile, data);
    Write(catalogueFile, catalogue);
    return target;
}

struct Setup {
    fs::path folder;
    fs::path data;
    fs::path doubled;
};

// A data folder with a save (a short autopilot session that quits), and
// the doubled content, made once per process.
const Setup& Prepared() {
    static const Setup setup = [] {
        Setup s;
        s.folder = fs::temp_directory_path() / ("vellgate-startup-bench-" + std::to_string(::getpid()));
        fs::create_directories(s.folder);
        s.data = s.folder / "data";
        Run({VG_VELLGATE, "--headless", "--seconds", "1", "--content", ContentRoot().string(), "--data-dir",
             s.data.string()});
        s.doubled = DoubledContent(ContentRoot(), s.folder / "doubled");
        std::atexit([] { fs::remove_all(Prepared().folder); });
        return s;
    }();
    return setup;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command,
             const std::vector<std::string>& environment = {}) {
    for (auto _ : state) {
        const Outcome outcome = Run(command, environment);
        if (outcome.status != 0) {
            state.SkipWithError("the game did not end cleanly");
            break;
        }
        state.SetIterationTime(outcome.wallSeconds);
        state.counters["cpu ms"] = outcome.cpuSeconds * 1000.0;
        state.counters["peak MiB"] = outcome.peakMiB;
    }
}

void BM_HeadlessToFirstMenuFrame(benchmark::State& state) {
    const Setup& s = Prepared();
    const fs::path content = state.range(0) ? s.doubled : ContentRoot();
    Measure(state,
            {VG_VELLGATE, "--headless", "--until-menu", "--content", content.string(), "--data-dir", s.data.string()});
}
BENCHMARK(BM_HeadlessToFirstMenuFrame)
    ->ArgName("doubled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_WindowTo(benchmark::State& state) {
    const Setup& s = Prepared();
    std::vector<std::string> command{VG_VELLGATE,  "--window",     "--content", ContentRoot().string(),
                                     "--data-dir", s.data.string()};
    if (state.range(0)) {
        command.push_back("--until-menu");
    } else {
        command.insert(command.end(), {"--frames", "1"});
    }
    Measure(state, command, {"SDL_VIDEODRIVER=offscreen"});
}
BENCHMARK(BM_WindowTo)
    ->ArgName("menu")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
