// Serialising and parsing the same records with this serializer,
// nlohmann::json and RapidJSON, in MB/s of JSON text; and the envelope's
// digest against a raw one-shot SHA-1 over the same bytes.
#include "core/streams/StreamExtensions.h"
#include "engine/base/DateTime.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/Sha1.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/JsonParser.h"
#include "persistence/serialization/JsonWriter.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/Value.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <string>
#include <vector>

using namespace Vellgate::Persistence::Serialization;

namespace BenchRecords {

// The strings given to Field are written out separately from the members, so renaming a member
// leaves its reflected name as it was.
struct Mission {
    std::string id;
    int level = 0;
    double progress = 0;
    bool claimed = false;
    std::vector<int> rewards;
    static void Reflect(Engine::TypeBuilder<Mission>& t) {
        t.Name("Mission")
            .Field("id", &Mission::id)
            .Field("level", &Mission::level)
            .Field("progress", &Mission::progress)
            .Field("claimed", &Mission::claimed)
            .Field("rewards", &Mission::rewards);
    }
};

// Mixes scalars, a date, an optional, a map, nested records and a list of strings, so one tree
// exercises many kinds of field. A new member must also be added to Reflect to take part.
struct Save {
    int dataVersion = 6;
    std::string accountTag;
    long long coins = 0;
    long long tokens = 0;
    Engine::DateTime lastSave;
    std::optional<std::string> nickname;
    std::map<std::string, int> currencies;
    std::vector<Mission> missions;
    std::vector<std::string> onboarding;
    static void Reflect(Engine::TypeBuilder<Save>& t) {
        t.Name("Save")
            .Field("dataVersion", &Save::dataVersion)
            .Field("accountTag", &Save::accountTag)
            .Field("coins", &Save::coins)
            .Field("tokens", &Save::tokens)
            .Field("lastSave", &Save::lastSave)
            .Field("nickname", &Save::nickname)
            .Field("currencies", &Save::currencies)
            .Field("missions", &Save::missions)
            .Field("onboarding", &Save::onboarding);
    }
};

} // namespace BenchRecords

using BenchRecords::Mission;
using BenchRecords::Save;

namespace {

// Registers both record types before building, so a caller holding a Save from here can look its
// type up. The values depend only on the mission count, which keeps the text the same from run to
// run.
Save MakeSave(int missions) {
    Engine::TypeRegistry::Default().Register<Mission>();
    Engine::TypeRegistry::Default().Register<Save>();
    Save s;
    s.accountTag = "offlineUser";
    s.coins = 123456;
    s.tokens = 42;
    // A fixed UTC time rather than the current one, so the output doesn't vary.
    s.lastSave = Engine::DateTime(2024, 5, 6, 7, 8, 9, Engine::DateTimeKind::Utc);
    s.nickname = "runner";
    for (const char* c : {"coins", "tokens", "hammers", "keys", "energy"})
        s.currencies[c] = 100;
    // Mission 3, for instance, gets level 3, progress 0.375, claimed true and rewards 3, 4, 5.
    // Steps of 0.125 are exact in binary, so progress carries no rounding noise into the text.
    for (int i = 0; i < missions; ++i) {
        Mission m;
        m.id = "mission_" + std::to_string(i);
        m.level = i % 20;
        m.progress = i * 0.125;
        m.claimed = i % 3 == 0;
        m.rewards = {i, i + 1, i + 2};
        s.missions.push_back(std::move(m));
    }
    // These 40 entries don't grow with the mission count, so they weigh far more in the small tree
    // than in the large one.
    for (int i = 0; i < 40; ++i)
        s.onboarding.push_back("step_" + std::to_string(i));
    return s;
}

// Both trees are built on the first call, whichever is asked for, and live until the process ends,
// so the returned reference stays valid. Any value other than 0 selects the large one. Call it
// ahead of a timed loop, or the building is timed too.
const Save& Fixture(int which) {
    static const Save small = MakeSave(60);   // a default-save-like tree, a few KB
    static const Save large = MakeSave(7000); // about 1 MB of indented JSON
    return which == 0 ? small : large;
}

// The parsing benchmarks, and the ones that write from a parsed tree, take their input from here,
// so the libraries work on identical text.
std::string Text(int which) {
    Serializer s;
    std::string text;
    s.WriteJsonValue(Engine::TypeRegistry::Default().Get<Save>(), &Fixture(which), text);
    return text;
}

// The fixture is fetched before the type because building it registers Save. Clearing the string
// normally keeps its capacity, so later iterations mostly measure writing rather than buffer
// growth.
void Ours_WriteRecord(benchmark::State& state) {
    const Save& save = Fixture(static_cast<int>(state.range(0)));
    Serializer s;
    const auto& type = Engine::TypeRegistry::Default().Get<Save>();
    std::string text;
    for (auto _ : state) {
        text.clear();
        s.WriteJsonValue(type, &save, text);
        benchmark::DoNotOptimize(text.data());
    }
    // Uses the length left by the last iteration; the record never changes, so it holds for the
    // others as well.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The parsed result is a temporary, so destroying the tree is timed along with building it.
void Ours_ParseTree(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonParser::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Goes from text to a typed record. A fresh Save per iteration keeps lists and map entries from
// piling up between reads, at the price of timing its construction and destruction.
void Ours_ReadRecord(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    Serializer s;
    const auto& type = Engine::TypeRegistry::Default().Get<Save>();
    for (auto _ : state) {
        Save out;
        s.ReadJsonValue(type, &out, text);
        benchmark::DoNotOptimize(out.coins);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Parses once outside the loop, so only writing is timed. The rate is based on the source text's
// length, as in the other tree writers, rather than on the length of each one's own output.
void Ours_WriteTree(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    const Value tree = JsonParser::Parse(text);
    std::string out;
    for (auto _ : state) {
        out.clear();
        JsonWriter w(out, true);
        w.WriteValue(tree);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// ordered_json keeps keys in the order they appear, where plain nlohmann::json would sort them.
void Nlohmann_Parse(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Nlohmann_Write(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    const auto doc = nlohmann::ordered_json::parse(text);
    // Two-space indent with non-ASCII characters escaped. dump returns a new string each time, so
    // its allocation is part of the figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.dump(2, ' ', true));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The document is created inside the loop, so its allocator's set-up and release are timed,
// matching the other parsers, which also drop their result each time.
void RapidJson_Parse(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// A new buffer and writer per iteration include the buffer's growth in the timing. The indent is
// set to 2 to match the nlohmann benchmark, as PrettyWriter defaults to 4.
void RapidJson_Write(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        doc.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Hashes the large tree only. The lambda writes the payload into the stream it is handed, and the
// rate counts those payload bytes alone, not what the envelope adds.
void Envelope_Sha1(benchmark::State& state) {
    const std::string text = Text(1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::uint8_t salt[] = {1, 2, 3, 4};
    Engine::MemoryStream out(text.size() + 64);
    for (auto _ : state) {
        // Rewinding makes each pass write over the last one instead of extending the stream
        // without end.
        out.setPosition(0);
        Vellgate::Core::Streams::StreamExtensions::WriteTamperProofData(
            out, salt, [&](Engine::Stream& s) { s.Write(std::span<const std::uint8_t>(bytes, text.size())); });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The baseline for Envelope_Sha1: same text, hashed in one call. The copy into a byte vector is
// made before the loop and isn't timed.
void Raw_Sha1(benchmark::State& state) {
    const std::string text = Text(1);
    std::vector<std::uint8_t> copy(text.begin(), text.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Sha1::HashData(copy));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

} // namespace

// Argument 0: the default-save-like tree; 1: the synthetic 1 MB tree.
BENCHMARK(Ours_WriteRecord)->Arg(0)->Arg(1);
BENCHMARK(Ours_WriteTree)->Arg(0)->Arg(1);
BENCHMARK(Nlohmann_Write)->Arg(0)->Arg(1);
BENCHMARK(RapidJson_Write)->Arg(0)->Arg(1);
BENCHMARK(Ours_ParseTree)->Arg(0)->Arg(1);
BENCHMARK(Ours_ReadRecord)->Arg(0)->Arg(1);
BENCHMARK(Nlohmann_Parse)->Arg(0)->Arg(1);
BENCHMARK(RapidJson_Parse)->Arg(0)->Arg(1);
// No Arg on these two: they always use the large tree and never read state.range(0).
BENCHMARK(Envelope_Sha1);
BENCHMARK(Raw_Sha1);
