// Reading JSON the way content is read: every file of the shipped content
// (held in memory, so disks do not count) parsed into a tree and the tree
// dropped, in MB/s of text. The program's own strict reader (engine/json)
// against nlohmann::json, RapidJSON and, where it is installed, simdjson's
// DOM parser with its buffers reused; and the same for the largest files
// alone (chunk templates), where a reader's speed on long arrays and deep
// objects shows.
#include "engine/json/JsonParseOptions.h"
#include "engine/json/JsonParser.h"
#include "engine/json/Value.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#ifdef VG_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped content (the build names the source tree's).
fs::path ContentRoot() { return VG_CONTENT_DIR; }

struct Corpus {
    std::vector<std::string> all;
    std::vector<std::string> largest;
    std::size_t allBytes = 0;
    std::size_t largestBytes = 0;
};

const Corpus& Texts() {
    static const Corpus corpus = [] {
        Corpus c;
        for (const auto& entry : fs::recursive_directory_iterator(ContentRoot())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            c.all.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            c.allBytes += c.all.back().size();
        }
        std::vector<std::string> sorted = c.all;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        sorted.resize(std::min<std::size_t>(sorted.size(), 20));
        c.largest = std::move(sorted);
        for (const auto& text : c.largest)
            c.largestBytes += text.size();
        return c;
    }();
    return corpus;
}

template <class Parse>
void Run(benchmark::State& state, bool largest, Parse parse) {
    const Corpus& corpus = Texts();
    const auto& texts = largest ? corpus.largest : corpus.all;
    for (auto _ : state)
        for (const std::string& text : texts)
            parse(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(largest ? corpus.largestBytes : corpus.allBytes));
}

void BM_ContentRead_Own(benchmark::State& state) {
    Engine::Json::JsonParseOptions options;
    options.strict = true;
    options.ignoreCase = false;
    Run(state, state.range(0) != 0,
        [&](const std::string& text) { benchmark::DoNotOptimize(Engine::Json::JsonParser::Parse(text, options)); });
}

void BM_ContentRead_Nlohmann(benchmark::State& state) {
    Run(state, state.range(0) != 0,
        [](const std::string& text) { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
}

void BM_ContentRead_RapidJson(benchmark::State& state) {
    Run(state, state.range(0) != 0, [](const std::string& text) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.IsObject());
    });
}

#ifdef VG_BENCH_SIMDJSON
// Its input wants padding past the end; the texts are padded once, outside
// the timing, as a reader built on it would read its files.
void BM_ContentRead_Simdjson(benchmark::State& state) {
    const Corpus& corpus = Texts();
    const bool largest = state.range(0) != 0;
    std::vector<simdjson::padded_string> texts;
    for (const std::string& text : largest ? corpus.largest : corpus.all)
        texts.emplace_back(text);
    simdjson::dom::parser parser;
    for (auto _ : state)
        for (const simdjson::padded_string& text : texts) {
            simdjson::dom::element document;
            benchmark::DoNotOptimize(parser.parse(text).get(document));
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(largest ? corpus.largestBytes : corpus.allBytes));
}
BENCHMARK(BM_ContentRead_Simdjson)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_ContentRead_Own)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentRead_Nlohmann)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentRead_RapidJson)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
