// vellgate-chunk-templates [content-dir] [--description file] [--check]:
// writes the chunk templates under Level/Chunks and the normal run's
// generation data from the compact description Level/ChunkTemplates.txt
// (the format is explained at the top of that file), and beside the
// generation data the chunk catalogue: each template's description as the
// game reads it off the built template, so the run chooses chunks without
// building them. --check writes
// nothing and fails when a file differs from what the description makes,
// is missing, or is a template under Level/Chunks the description no longer
// makes; without it such stale templates are removed.
//
// The output is a pure function of the description: the same description
// gives the same bytes, so the checked-in files can be compared with a
// fresh run.

#include "app/root/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "level/chunks/ChunkPassability.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/LevelChunkDescription.h"
#include "level/generation/LevelGenerationNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- a small JSON tree and its printer ----

struct Json;
using JsonArray = std::vector<Json>;
using JsonObject = std::vector<std::pair<std::string, Json>>;

struct Json {
    std::variant<bool, double, std::string, JsonArray, JsonObject> value;

    Json(bool b) : value(b) {}
    Json(int n) : value(static_cast<double>(n)) {}
    Json(double n) : value(n) {}
    Json(const char* s) : value(std::string(s)) {}
    Json(std::string s) : value(std::move(s)) {}
    Json(JsonArray a) : value(std::move(a)) {}
    Json(JsonObject o) : value(std::move(o)) {}
};

Json Ref(const char* kind, Json target) { return JsonObject{{kind, std::move(target)}}; }
Json ObjRef(int id) { return Ref("$obj", id); }
Json AssetRef(const std::string& path) { return Ref("$asset", path); }
Json Vec(double x, double y, double z) { return JsonArray{x, y, z}; }

std::string Number(double n) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Short values (scalars, vectors, references, one-field objects of those)
// stay on one line, so a template reads as its layout.
bool Inline(const Json& j) {
    if (const auto* a = std::get_if<JsonArray>(&j.value)) {
        const bool scalars = std::all_of(a->begin(), a->end(), [](const Json& e) {
            return !std::holds_alternative<JsonArray>(e.value) && !std::holds_alternative<JsonObject>(e.value);
        });
        if (scalars) return true;
        return a->size() <= 4 && std::all_of(a->begin(), a->end(), [](const Json& e) {
                   return std::holds_alternative<JsonObject>(e.value) && Inline(e);
               });
    }
    if (const auto* o = std::get_if<JsonObject>(&j.value)) {
        if (o->size() != 1) return false;
        const Json& v = o->front().second;
        if (std::holds_alternative<JsonObject>(v.value)) return false;
        if (const auto* a = std::get_if<JsonArray>(&v.value))
            return std::none_of(a->begin(), a->end(), [](const Json& e) {
                return std::holds_alternative<JsonArray>(e.value) || std::holds_alternative<JsonObject>(e.value);
            });
        return true;
    }
    return true;
}

void Print(const Json& j, std::string& out, int indent) {
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    const std::string inner(static_cast<std::size_t>(indent + 1) * 2, ' ');
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, double>) out += Number(v);
            else if constexpr (std::is_same_v<T, std::string>) out += Quoted(v);
            else if constexpr (std::is_same_v<T, JsonArray>) {
                if (v.empty()) {
                    out += "[]";
                } else if (Inline(j)) {
                    out += "[";
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        if (i) out += ", ";
                        Print(v[i], out, indent);
                    }
                    out += "]";
                } else {
                    out += "[\n";
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        out += inner;
                        Print(v[i], out, indent + 1);
                        out += i + 1 < v.size() ? ",\n" : "\n";
                    }
                    out += pad + "]";
                }
            } else {
                if (v.empty()) {
                    out += "{}";
                } else if (Inline(j)) {
                    out += "{" + Quoted(v.front().first) + ": ";
                    Print(v.front().second, out, indent);
                    out += "}";
                } else {
                    out += "{\n";
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        out += inner + Quoted(v[i].first) + ": ";
                        Print(v[i].second, out, indent + 1);
                        out += i + 1 < v.size() ? ",\n" : "\n";
                    }
                    out += pad + "}";
                }
            }
        },
        j.value);
}

std::string ToText(const Json& j) {
    std::string out;
    Print(j, out, 0);
    return out + "\n";
}

// ---- the description ----

struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What an obstacle asks of the runner: a wall to go round (solid), a low
// barrier to jump (over), a high bar to roll under (under), a small thing
// that only trips (stumble), a hole in the lane's ground (gap), an oncoming
// car that reaches its spot together with the runner (car); and walls to go
// round that arrive or move: an oncoming train (train), a barrier lowered
// into the lane as the runner nears (triggered), a crate dropped onto its
// marked spot (dropping), a block sliding to and fro along the lane
// (pingpong), a camera pole watching the runner (pole) and a gate a
// keycard picked up just before it opens (gate).
enum class ObstacleKind { Solid, Over, Under, Stumble, Gap, Car, Train, Triggered, Dropping, PingPong, Pole, Gate };

struct Placement {
    int lane = 1;
    double z = 0.0;
    int count = 1;
    ObstacleKind kind = ObstacleKind::Solid;
    int line = 0;
};

enum class Shape { Straight, Fork, Ramp, Pad };
enum class List { Rule, Padding, Resume, Intro, Milestone, Tutorial, Track };

struct ChunkSpec {
    std::string name;
    std::string world;
    Shape shape = Shape::Straight;
    double length = 0.0;
    std::optional<std::string> difficulty;
    std::optional<std::string> zones;
    std::optional<std::string> sections;
    std::optional<std::string> to;
    List list = List::Rule;
    std::vector<Placement> obstacles;
    std::vector<Placement> coins;
    std::vector<Placement> powerups;
    // Collectables: lines (count = the lane the line changes to), jump
    // arcs, coin rings, tokens of the selected runner, hammers and speed
    // boosts.
    std::vector<Placement> lines;
    std::vector<Placement> arcs;
    std::vector<Placement> rings;
    std::vector<Placement> tokens;
    std::vector<Placement> hammers;
    std::vector<Placement> boosts;
    // Hack balls on their spawners, and monitors beside the track (lane 0:
    // left, 2: right) each with its throw trigger across the lanes
    // MonitorTriggerLead units before it.
    std::vector<Placement> balls;
    std::vector<Placement> monitors;
    // Getaway drones that end a fixed track (count: the lanes the pickup
    // spans, 3 or 1).
    std::vector<Placement> getaways;
    // Dressing beside the track (lane 0: left, 2: right): a weighted
    // choice of prop groups, redrawn each time the chunk is set up.
    std::vector<Placement> props;
    // Vehicles parked at the kerb (lane 0: left, 2: right; count: the
    // release's vehicle group, 1 to 6), drawn from the release's vehicle
    // data each time the chunk is set up.
    std::vector<Placement> vehicles;
    // In-level ad billboards at the left kerb, at these distances.
    std::vector<double> billboards;
    // The release's art (by ArtObjectType) and road art (by RoadArtType)
    // at their distances into the chunk.
    std::vector<std::pair<std::string, double>> art;
    std::vector<std::pair<std::string, double>> road;
    // A tutorial chunk's text hint at its start, by text key.
    std::optional<std::string> hint;
    // The description's line, for the passability refusal.
    int line = 0;
};

// A tutorial asset: its chunks in order; a powerup tutorial is keyed by its
// powerup and listed in the generation data.
struct TutorialSpec {
    std::string asset;
    std::optional<std::string> key;
    std::optional<std::string> powerup;
    std::optional<double> scoreFactor;
    std::vector<std::string> chunks;
};

struct WorldSpec {
    std::string zones;
    std::optional<std::string> powerups;
};

struct Description {
    int poolCount = 1;
    std::string settings;
    std::string output;
    std::vector<std::pair<std::string, std::string>> unlocks;
    std::map<std::string, WorldSpec> worlds;
    std::vector<ChunkSpec> chunks;
    std::vector<TutorialSpec> tutorials;
};

constexpr int LaneCount = 3;
// The release's vehicle groups (VehicleType Type1 to Type6).
constexpr int VehicleGroups = 6;
constexpr double LaneWidth = 2.0;
// A monitor's throw trigger lies this far before it; the timing game all
// throw triggers run.
constexpr double MonitorTriggerLead = 15.0;
constexpr const char* ThrowHackBallDataAsset = "Interactables/HackBall/ThrowHackBallData";
// The sound a monitor plays when it is hacked (and set back to normal).
constexpr const char* HackAudioDefinition = "HackBallMonitorHack";
constexpr const char* ChunkFolder = "Level/Chunks";
constexpr const char* DescriptionPath = "Level/ChunkTemplates.txt";
constexpr const char* BlobShadowMaterialAsset = "Level/Obstacles/BlobShadowMaterial";
constexpr double ShadowHeight = 1.0;
// The sound a car's headlight warns with (a definition's name).
constexpr const char* VehicleWarningAudio = "Obstacles/VehicleWarning";
// The moving obstacles' and the camera pole's sounds (definitions' names).
constexpr const char* VehicleEngineAudio = "Obstacles/VehicleEngine";
constexpr const char* TrainEngineAudio = "Obstacles/TrainEngine";
constexpr const char* TrainPassingAudio = "Obstacles/TrainPassing";
constexpr const char* BarrierMovingAudio = "Obstacles/BarrierMoving";
constexpr const char* CameraEnrageAudio = "Obstacles/CameraEnrage";
// How long a gap in a lane's ground is: longer than the runner's ground
// snap reaches across, shorter than a jump.
constexpr double GapLength = 6.0;
// The ground's depth under its top face (y 0).
constexpr double GroundDepth = 0.5;
// A jump-pad chunk: the pad across the three lanes, the street's lanes
// ending just past it (their ground going on to the roof), and the roof
// lanes above them from the pad on, their roof under them from where the
// lift comes down. The lift (its height, time
// and speed) carries the runner PadLiftTime x PadLiftSpeed units along, over
// the roof's edge, and sets it down on the roof at PadLandZ.
constexpr double PadZ = 20.0;
constexpr double PadStreetEnd = PadZ + 10.0;
constexpr double PadLiftHeight = 30.0;
constexpr double PadLiftTime = 2.5;
constexpr double PadLiftSpeed = 25.0;
constexpr double PadLandZ = PadZ + PadLiftTime * PadLiftSpeed;
constexpr double PadRoofStart = PadZ + 50.0;
constexpr double RoofHeight = 8.0;
// Art-block slots: their spacing along the track and where the two rows
// stand across it (the blocks' models are centred on their slot).
constexpr double ArtSpacing = 10.0;
constexpr double ArtLeftX = -7.0;
constexpr double ArtRightX = 11.0;
// How far beside the outer lanes' centres a parked vehicle stands.
constexpr double VehicleKerbX = 2.2;
// How far left of the first lane's centre an ad billboard stands.
constexpr double BillboardKerbX = 5.0;

// "Zone1,Zone2" as the content's flag form "Zone1, Zone2".
std::string Flags(const std::string& list) {
    std::string out;
    for (char c : list) {
        if (c == ',') out += ", ";
        else if (c == '|') out += ", ";
        else out += c;
    }
    return out;
}

template <class T>
T ParseText(const std::string& text, const std::string& what) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw DescriptionError("'" + text + "' is not a number (" + what + ")");
    return value;
}

double ParseNumber(const std::string& text, const std::string& what) { return ParseText<double>(text, what); }
int ParseInt(const std::string& text, const std::string& what) { return ParseText<int>(text, what); }

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

ObstacleKind ParseKind(const std::string& text) {
    if (text == "solid") return ObstacleKind::Solid;
    if (text == "over") return ObstacleKind::Over;
    if (text == "under") return ObstacleKind::Under;
    if (text == "stumble") return ObstacleKind::Stumble;
    if (text == "gap") return ObstacleKind::Gap;
    if (text == "car") return ObstacleKind::Car;
    if (text == "train") return ObstacleKind::Train;
    if (text == "triggered") return ObstacleKind::Triggered;
    if (text == "dropping") return ObstacleKind::Dropping;
    if (text == "pingpong") return ObstacleKind::PingPong;
    if (text == "pole") return ObstacleKind::Pole;
    if (text == "gate") return ObstacleKind::Gate;
    throw DescriptionError(
        "unknown obstacle kind '" + text +
        "' (solid, over, under, stumble, gap, car, train, triggered, dropping, pingpong, pole, gate)");
}

// "lane@z" or "lane@z*count", comma separated; an obstacle may name its
// kind first ("over:1@40").
std::vector<Placement> ParsePlacements(const std::string& text, const std::string& what, bool kinds = false) {
    std::vector<Placement> placements;
    for (std::string item : Split(text, ',')) {
        ObstacleKind kind = ObstacleKind::Solid;
        if (const auto colon = item.find(':'); colon != std::string::npos) {
            if (!kinds) throw DescriptionError("'" + item + "' names a kind, which only obstacles have (" + what + ")");
            kind = ParseKind(item.substr(0, colon));
            item = item.substr(colon + 1);
        }
        const auto at = item.find('@');
        if (at == std::string::npos) throw DescriptionError("'" + item + "' is not lane@z (" + what + ")");
        Placement p;
        p.lane = ParseInt(item.substr(0, at), what + " lane");
        if (p.lane < 0 || p.lane >= LaneCount)
            throw DescriptionError("lane " + std::to_string(p.lane) + " is not 0 to 2 (" + what + ")");
        const std::string rest = item.substr(at + 1);
        const auto star = rest.find('*');
        p.z = ParseNumber(rest.substr(0, star), what + " z");
        if (star != std::string::npos) p.count = ParseInt(rest.substr(star + 1), what + " count");
        p.kind = kind;
        placements.push_back(p);
    }
    return placements;
}

// "Name@z", comma separated, the name one of `names`.
std::vector<std::pair<std::string, double>> ParseNamed(const std::string& text, const std::string& what,
                                                       const std::set<std::string>& names) {
    std::vector<std::pair<std::string, double>> placements;
    for (const std::string& item : Split(text, ',')) {
        const auto at = item.find('@');
        if (at == std::string::npos) throw DescriptionError("'" + item + "' is not <name>@z (" + what + ")");
        const std::string name = item.substr(0, at);
        if (!names.count(name)) throw DescriptionError("'" + name + "' is no " + what + " type");
        placements.emplace_back(name, ParseNumber(item.substr(at + 1), what + " z"));
    }
    return placements;
}

const std::set<std::string> ArtObjectTypes = {"MainToRooftopsPlatformBuilding",
                                              "MainToRooftopsFrontSideBuilding",
                                              "RooftopsToMainGroundArt",
                                              "UndergroundEntrance",
                                              "UndergroundExit",
                                              "UndergroundExitAfterCollision",
                                              "RoadCapperStart",
                                              "RoadCapperEnd",
                                              "IntroSideArt",
                                              "IntroSkylineArt",
                                              "CrewPageBackgroundArt",
                                              "UndergroundEntrancePavement",
                                              "SkylineCloudArtA",
                                              "SkylineCloudArtB",
                                              "SkylineCloudArtC",
                                              "SkylineCloudArtD",
                                              "SkylineSunArt",
                                              "IntroVfx"};
const std::set<std::string> RoadArtTypes = {"HHH",           "HHO",  "HHU", "OHH", "OHO", "OOO", "UHH",
                                            "UHU",           "UUU",  "HHX", "HOH", "HUH", "XHH", "HHHStationStart",
                                            "HHHStationEnd", "HHH20"};

Shape ParseShape(const std::string& text) {
    if (text == "straight") return Shape::Straight;
    if (text == "fork") return Shape::Fork;
    if (text == "ramp") return Shape::Ramp;
    if (text == "pad") return Shape::Pad;
    throw DescriptionError("unknown shape '" + text + "' (straight, fork, ramp, pad)");
}

std::string ShapeName(Shape shape) {
    switch (shape) {
    case Shape::Straight:
        return "Straight";
    case Shape::Fork:
        return "Fork";
    case Shape::Ramp:
        return "Ramp";
    case Shape::Pad:
        return "Pad";
    }
    return "";
}

List ParseList(const std::string& text) {
    if (text == "rule") return List::Rule;
    if (text == "padding") return List::Padding;
    if (text == "resume") return List::Resume;
    if (text == "intro") return List::Intro;
    if (text == "milestone") return List::Milestone;
    if (text == "tutorial") return List::Tutorial;
    if (text == "track") return List::Track;
    throw DescriptionError("unknown list '" + text + "' (rule, padding, resume, intro, milestone, tutorial, track)");
}

void CheckShape(const ChunkSpec& c) {
    if (c.shape == Shape::Fork && c.length < 60.0) throw DescriptionError("a fork is at least 60 long");
    const bool transition = c.shape == Shape::Ramp || c.shape == Shape::Pad;
    if (transition && (!c.to || *c.to == c.world))
        throw DescriptionError("a ramp or a jump pad leads to another world (to=)");
    if (!transition && c.to && *c.to != c.world)
        throw DescriptionError("only a ramp or a jump pad leads to another world");
    if (c.shape == Shape::Ramp && c.length <= 20.0) throw DescriptionError("a ramp is longer than 20");
    if (c.shape == Shape::Pad && (*c.to != "Rooftops" || c.length < PadLandZ + 20.0))
        throw DescriptionError("a jump pad lifts onto the roofs (to=Rooftops) and is at least " +
                               std::to_string(static_cast<int>(PadLandZ + 20.0)) + " long");
    if (c.shape == Shape::Pad && !c.obstacles.empty())
        throw DescriptionError("a jump pad's chunk is free of obstacles");
    if (c.length <= 0.0) throw DescriptionError("a chunk's length is positive");
}

// The obstacle rows, coin lines and powerups of the k-th chunk of a deck:
// rows every `spacing` units, each leaving one lane free, the free lane
// moving from row to row; a coin line leads into each free lane and every
// other chunk offers a powerup in the last free lane.
//
// With specials, the k-th chunk's second row (its first when it has one)
// blocks its first lane with the k-th special kind, round the list.
void LayOutDeckChunk(ChunkSpec& c, int k, int rowsBlocked, double spacing, const std::vector<ObstacleKind>& specials) {
    const double last = c.shape == Shape::Fork ? c.length - 45.0 : c.length - 10.0;
    const int rows = last < 25.0 ? 0 : static_cast<int>((last - 25.0) / spacing) + 1;
    const int specialRow = std::min(1, rows - 1);
    int row = 0;
    for (double z = 25.0; z <= last; z += spacing, ++row) {
        const int free = (k + row) % LaneCount;
        bool special = row == specialRow && !specials.empty();
        for (int b = 1; b < LaneCount; ++b) {
            const int lane = (free + b) % LaneCount;
            if (rowsBlocked == 1 && b != 1 + (k % 2)) continue;
            Placement p{lane, z, 1};
            if (special) p.kind = specials[static_cast<std::size_t>(k) % specials.size()];
            special = false;
            c.obstacles.push_back(p);
        }
        c.coins.push_back({free, z - 12.0, 5});
    }
    if (row > 0 && k % 2 == 0) {
        const double z = 25.0 + (row - 1) * spacing;
        c.powerups.push_back({(k + row - 1) % LaneCount, z, 1});
    }
    // The street's own look: a crossing where the chunk begins and a
    // vehicle parked halfway along, at the kerbs in turn, of each group in
    // turn.
    if (c.world == "Main") {
        c.road.emplace_back("HHH", 2.0);
        if (c.shape == Shape::Straight)
            c.vehicles.push_back({k % 2 == 0 ? 0 : 2, c.length / 2.0, k % VehicleGroups + 1});
    }
}

Description Parse(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    Description d;
    std::set<std::string> names;
    std::string line;
    int number = 0;
    auto addChunk = [&](ChunkSpec c) {
        if (!d.worlds.count(c.world)) throw DescriptionError("world '" + c.world + "' is not described (world line)");
        if (c.to && !d.worlds.count(*c.to)) throw DescriptionError("world '" + *c.to + "' is not described");
        CheckShape(c);
        if (!c.powerups.empty() && !d.worlds.at(c.world).powerups)
            throw DescriptionError("world " + c.world + " has no powerup weights for its powerups");
        if (!names.insert(c.name).second) throw DescriptionError("chunk " + c.name + " is described twice");
        d.chunks.push_back(std::move(c));
    };
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::vector<std::string> words = Split(line, ' ');
        if (words.empty()) continue;
        try {
            std::map<std::string, std::string> options;
            std::vector<std::string> plain;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const auto eq = words[i].find('=');
                if (eq == std::string::npos) plain.push_back(words[i]);
                else options[words[i].substr(0, eq)] = words[i].substr(eq + 1);
            }
            auto take = [&](const char* key) -> std::optional<std::string> {
                auto it = options.find(key);
                if (it == options.end()) return std::nullopt;
                std::string value = it->second;
                options.erase(it);
                return value;
            };
            auto expect = [&](std::size_t count) {
                if (plain.size() != count)
                    throw DescriptionError("'" + words[0] + "' takes " + std::to_string(count) + " plain words");
            };
            const std::string& keyword = words[0];
            if (keyword == "pool") {
                expect(1);
                d.poolCount = ParseInt(plain[0], "pool");
                if (d.poolCount < 1) throw DescriptionError("a pool holds at least one instance");
            } else if (keyword == "settings") {
                expect(1);
                d.settings = plain[0];
            } else if (keyword == "output") {
                expect(1);
                d.output = plain[0];
            } else if (keyword == "unlock") {
                expect(2);
                d.unlocks.emplace_back(plain[0], Flags(plain[1]));
            } else if (keyword == "world") {
                expect(1);
                WorldSpec w;
                const auto zones = take("zones");
                if (!zones) throw DescriptionError("a world lists its zones (zones=)");
                w.zones = Flags(*zones);
                w.powerups = take("powerups");
                d.worlds[plain[0]] = w;
            } else if (keyword == "chunk") {
                expect(4);
                ChunkSpec c;
                c.name = plain[0];
                c.world = plain[1];
                c.shape = ParseShape(plain[2]);
                c.length = ParseNumber(plain[3], "length");
                c.difficulty = take("difficulty");
                if (auto zones = take("zones")) c.zones = Flags(*zones);
                if (auto sections = take("sections")) c.sections = Flags(*sections);
                c.to = take("to");
                if (auto list = take("list")) c.list = ParseList(*list);
                if (auto v = take("obstacles")) c.obstacles = ParsePlacements(*v, "obstacles", true);
                if (auto v = take("coins")) c.coins = ParsePlacements(*v, "coins");
                if (auto v = take("powerups")) c.powerups = ParsePlacements(*v, "powerups");
                if (auto v = take("lines")) c.lines = ParsePlacements(*v, "lines");
                for (const Placement& line : c.lines)
                    if (line.count < 0 || line.count >= LaneCount)
                        throw DescriptionError("a line changes to lane 0 to 2 (lines=<lane>@<z>*<to lane>)");
                if (auto v = take("arcs")) c.arcs = ParsePlacements(*v, "arcs");
                if (auto v = take("rings")) c.rings = ParsePlacements(*v, "rings");
                if (auto v = take("tokens")) c.tokens = ParsePlacements(*v, "tokens");
                if (auto v = take("hammers")) c.hammers = ParsePlacements(*v, "hammers");
                if (auto v = take("boosts")) c.boosts = ParsePlacements(*v, "boosts");
                if (auto v = take("balls")) c.balls = ParsePlacements(*v, "balls");
                if (auto v = take("monitors")) c.monitors = ParsePlacements(*v, "monitors");
                for (const Placement& m : c.monitors)
                    if (m.lane != 0 && m.lane != LaneCount - 1)
                        throw DescriptionError("a monitor stands beside lane 0 or 2 (monitors=<side>@<z>)");
                if (auto v = take("getaways")) {
                    // Three lanes wide unless the entry says *1.
                    std::string wide;
                    for (const std::string& item : Split(*v, ','))
                        wide += (wide.empty() ? "" : ",") + item + (item.find('*') == std::string::npos ? "*3" : "");
                    c.getaways = ParsePlacements(wide, "getaways");
                }
                for (const Placement& g : c.getaways)
                    if (g.count != 1 && g.count != LaneCount)
                        throw DescriptionError("a getaway drone spans 3 lanes or 1 (getaways=<lane>@<z>[*1])");
                // Boarding a getaway drone completes the run: an endless
                // run never draws one.
                if (!c.getaways.empty() && c.list != List::Track)
                    throw DescriptionError("only a track chunk carries a getaway drone");
                if (auto v = take("props")) c.props = ParsePlacements(*v, "props");
                for (const Placement& prop : c.props)
                    if (prop.lane == 1) throw DescriptionError("props stand beside the track (lane 0 or 2)");
                if (auto v = take("vehicles")) c.vehicles = ParsePlacements(*v, "vehicles");
                for (const Placement& vehicle : c.vehicles)
                    if (vehicle.lane == 1 || vehicle.count < 1 || vehicle.count > VehicleGroups)
                        throw DescriptionError("vehicles park at a kerb in a group: vehicles=<0 or 2>@<z>[*<1 to 6>]");
                if (auto v = take("art")) c.art = ParseNamed(*v, "art", ArtObjectTypes);
                if (auto v = take("road")) c.road = ParseNamed(*v, "road", RoadArtTypes);
                c.hint = take("hint");
                if (c.hint && c.list != List::Tutorial) throw DescriptionError("only a tutorial chunk shows hints");
                if (!options.empty()) throw DescriptionError("unknown option '" + options.begin()->first + "'");
                for (const Placement& o : c.obstacles)
                    if (o.kind == ObstacleKind::Gap &&
                        (c.shape != Shape::Straight || o.z < 0.0 || o.z + GapLength > c.length))
                        throw DescriptionError("a gap lies inside a straight chunk's length");
                c.line = number;
                addChunk(std::move(c));
            } else if (keyword == "deck") {
                if (plain.size() < 3) throw DescriptionError("'deck' takes a world, a difficulty and its chunks");
                const int rows = ParseInt(take("rows").value_or("1"), "rows");
                if (rows < 1 || rows > LaneCount - 1) throw DescriptionError("rows= is 1 or 2 blocked lanes");
                const double spacing = ParseNumber(take("spacing").value_or("30"), "spacing");
                if (spacing < 15.0) throw DescriptionError("spacing= is at least 15");
                std::vector<ObstacleKind> specials;
                if (auto v = take("specials"))
                    for (const std::string& kind : Split(*v, ',')) {
                        specials.push_back(ParseKind(kind));
                        if (specials.back() == ObstacleKind::Gap || specials.back() == ObstacleKind::Over ||
                            specials.back() == ObstacleKind::Under || specials.back() == ObstacleKind::Stumble)
                            throw DescriptionError("specials= names kinds that block a lane (solid, car, train, "
                                                   "triggered, dropping, pingpong, pole, gate)");
                    }
                // billboards=<k>@<z>,..: an ad billboard in the deck's k-th chunk (from 1).
                std::vector<Placement> billboards;
                if (auto v = take("billboards")) billboards = ParsePlacements(*v, "billboards");
                if (!options.empty()) throw DescriptionError("unknown option '" + options.begin()->first + "'");
                for (std::size_t i = 2; i < plain.size(); ++i) {
                    const std::string& entry = plain[i];
                    const auto digit = entry.find_first_of("0123456789");
                    if (digit == std::string::npos) throw DescriptionError("'" + entry + "' is not shape+length");
                    ChunkSpec c;
                    c.world = plain[0];
                    c.difficulty = plain[1];
                    c.shape = ParseShape(entry.substr(0, digit));
                    c.length = ParseNumber(entry.substr(digit), "length");
                    const int k = static_cast<int>(i - 2);
                    c.name = c.world + "_" + plain[1] + "_" + ShapeName(c.shape) + Number(c.length) + "_" +
                             std::to_string(k + 1);
                    LayOutDeckChunk(c, k, rows, spacing, specials);
                    for (const Placement& billboard : billboards)
                        if (billboard.lane == k + 1) c.billboards.push_back(billboard.z);
                    c.line = number;
                    if (!d.worlds.count(c.world) || !d.worlds.at(c.world).powerups) c.powerups.clear();
                    addChunk(std::move(c));
                }
            } else if (keyword == "tutorial") {
                if (plain.size() < 2) throw DescriptionError("'tutorial' takes an asset and its chunks");
                TutorialSpec t;
                t.asset = plain[0];
                t.key = take("key");
                t.powerup = take("powerup");
                if (auto factor = take("score")) t.scoreFactor = ParseNumber(*factor, "score");
                if (t.key.has_value() == t.powerup.has_value())
                    throw DescriptionError("a tutorial has either key= or powerup=");
                if (!options.empty()) throw DescriptionError("unknown option '" + options.begin()->first + "'");
                for (std::size_t i = 1; i < plain.size(); ++i) {
                    const auto it = std::find_if(d.chunks.begin(), d.chunks.end(),
                                                 [&](const ChunkSpec& c) { return c.name == plain[i]; });
                    if (it == d.chunks.end() || it->list != List::Tutorial)
                        throw DescriptionError("chunk " + plain[i] + " is not a tutorial chunk described above");
                    t.chunks.push_back(plain[i]);
                }
                d.tutorials.push_back(std::move(t));
            } else {
                throw DescriptionError("unknown keyword '" + keyword + "'");
            }
        } catch (const DescriptionError& error) {
            throw DescriptionError(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    if (d.output.empty() || d.settings.empty())
        throw DescriptionError(file.string() + ": the description names its output and settings");
    return d;
}

// ---- templates ----

class TemplateBuilder {
public:
    explicit TemplateBuilder(const Description& d, const ChunkSpec& c) : _d(d), _c(c) {}

    Json Build() {
        const int rootId = Next();
        const int chunkId = Next();
        std::vector<int> lanes = Lanes("Lane_", false);
        std::vector<int> branches;
        if (_c.shape == Shape::Fork) branches = Lanes("Branch_", true);
        // The roof lanes a jump pad lifts onto; they carry the exit.
        if (_c.shape == Shape::Pad) branches = Lanes("Roof_", true);

        JsonObject exits;
        JsonArray exitList;
        if (_c.shape == Shape::Fork) {
            const double turnZ = _c.length - 40.0;
            const int spawn = Trigger("SpawnBranch", LaneWidth, 20.0);
            const int despawnBranch = Trigger("DespawnBranch", LaneWidth, _c.length - 20.0);
            const int despawnStraight =
                Trigger("DespawnStraight", LaneWidth + (_c.length - 20.0 - turnZ), _c.length - 20.0);
            exitList.push_back(JsonObject{{"_paths", Refs(lanes)},
                                          {"_world", _c.world},
                                          {"_despawnAlternativeConnections", true},
                                          {"_despawnTriggerReference", ObjRef(despawnBranch)}});
            exitList.push_back(JsonObject{{"_paths", Refs(branches)},
                                          {"_world", _c.world},
                                          {"_autoSpawnConnection", false},
                                          {"_spawnTriggerReference", ObjRef(spawn)},
                                          {"_despawnAlternativeConnections", true},
                                          {"_despawnTriggerReference", ObjRef(despawnStraight)}});
        } else if (_c.shape == Shape::Pad) {
            exitList.push_back(JsonObject{{"_paths", Refs(branches)}, {"_world", *_c.to}});
        } else {
            exitList.push_back(JsonObject{{"_paths", Refs(lanes)}, {"_world", _c.to.value_or(_c.world)}});
        }

        std::vector<int> revives;
        if (_c.shape == Shape::Ramp || _c.shape == Shape::Pad) {
            revives = {Point("Revive_0", 1, 10.0), Point("Revive_1", 1, 18.0)};
        } else {
            revives = {Point("Revive_0", 1, _c.length / 3.0), Point("Revive_1", 1, 2.0 * _c.length / 3.0)};
        }
        Ground();
        for (std::size_t i = 0; i < _c.coins.size(); ++i)
            Coins(i);
        for (std::size_t i = 0; i < _c.obstacles.size(); ++i)
            Obstacle(i);
        if (_c.shape == Shape::Pad) Pad();
        for (std::size_t i = 0; i < _c.props.size(); ++i)
            Props(i);
        for (std::size_t i = 0; i < _c.vehicles.size(); ++i)
            Vehicle(i);
        for (std::size_t i = 0; i < _c.art.size(); ++i)
            ReleaseArt(i);
        for (std::size_t i = 0; i < _c.road.size(); ++i)
            RoadArt(i);
        for (std::size_t i = 0; i < _c.powerups.size(); ++i)
            Powerup(i);
        Collectables();
        if (_c.list == List::Tutorial) TutorialTriggers();
        const std::optional<int> artblocks = Artblocks();
        std::optional<IntroParts> intro;
        if (_c.list == List::Intro) intro = IntroProps();

        JsonObject fields{{"_analyticsTag", AssetRef(std::string(ChunkFolder) + "/Tags/" + Tag())},
                          {"_world", _c.world},
                          {"_zones", _c.zones.value_or(_d.worlds.at(_c.world).zones)}};
        if (_c.sections) fields.emplace_back("_allowedZoneSections", *_c.sections);
        if (_c.difficulty) fields.emplace_back("_difficulty", *_c.difficulty);
        std::vector<int> allPaths = lanes;
        allPaths.insert(allPaths.end(), branches.begin(), branches.end());
        fields.emplace_back("_levelPaths", Refs(allPaths));
        fields.emplace_back("_entryPaths", Refs(lanes));
        fields.emplace_back("_revivalPoints", Refs(revives));
        fields.emplace_back("_exitConfigs", std::move(exitList));
        if (artblocks) fields.emplace_back("_artblockContainer", ObjRef(*artblocks));

        if (_c.list == List::Intro) {
            // The camera placements the intro chunk lends the run camera.
            fields.emplace_back("_introCameraSetting", AssetRef("Run/Camera/Transforms/IntroStart"));
            fields.emplace_back("_endOfTransitionCameraSetting", AssetRef("Run/Camera/Transforms/IntroEnd"));
            fields.emplace_back("_securityCameraAnimator", ObjRef(intro->securityCamera));
            // Clips of the security camera's controller, one per idle
            // variation the runner and the menu's sounds know.
            fields.emplace_back("_securityCameraRandomIdleVariationClips",
                                JsonArray{"security_camera_idle_variation_0", "security_camera_idle_variation_1"});
            fields.emplace_back("_screenAnimator", ObjRef(intro->screen));
            fields.emplace_back("_truckAnimator", ObjRef(intro->truck));
            fields.emplace_back("_vehicleAnimator_01", ObjRef(intro->vehicle1));
            fields.emplace_back("_vehicleAnimator_02", ObjRef(intro->vehicle2));
            fields.emplace_back("_droneSquadron", ObjRef(intro->squadron));
            fields.emplace_back("_introSkyline", ObjRef(intro->skyline));
            fields.emplace_back("_introSpawners", ObjRef(intro->spawners));
            fields.emplace_back("_props", ObjRef(intro->holder));
        }
        if (_c.list == List::Milestone) {
            const auto [marker, anchor] = MilestoneMarker();
            fields.emplace_back("_milestoneObject", ObjRef(marker));
            fields.emplace_back("_milestoneRewardAnchor", ObjRef(anchor));
        }
        const char* type = _c.list == List::Intro       ? "IntroLevelChunk"
                           : _c.list == List::Milestone ? "MilestoneLevelChunk"
                           : _c.list == List::Tutorial  ? "TutorialLevelChunk"
                                                        : "LevelChunk";
        for (std::size_t i = 0; i < _c.billboards.size(); ++i)
            Billboard(i);
        JsonObject root = Node(rootId, _c.name, 0.0, 0.0, 0.0);
        JsonArray rootComponents{JsonObject{{"type", type}, {"id", chunkId}, {"fields", fields}}};
        if (intro) rootComponents.push_back(std::move(intro->holderComponent));
        root.emplace_back("components", std::move(rootComponents));
        root.emplace_back("children", std::move(_children));
        return JsonObject{{"type", "Template"}, {"root", std::move(root)}};
    }

    // The obstacles' ground plan as the passability check reads it from
    // the colliders written (chunk-local x and z).
    const std::vector<Vellgate::Level::ChunkPassability::Footprint>& footprints() const { return _footprints; }

private:
    int Next() { return ++_lastId; }

    std::string Tag() const {
        if (_c.list == List::Padding) return "Padding";
        if (_c.shape == Shape::Ramp || _c.shape == Shape::Pad) return "Transition";
        if (_c.shape == Shape::Fork) return "Fork";
        return "Straight";
    }

    static Json Refs(const std::vector<int>& ids) {
        JsonArray refs;
        for (int id : ids)
            refs.push_back(ObjRef(id));
        return refs;
    }

    static double LaneX(int lane) { return lane * LaneWidth; }

    static JsonObject Node(int id, const std::string& name, double x, double y, double z) {
        return JsonObject{
            {"id", id}, {"name", name}, {"active", true}, {"transform", JsonObject{{"position", Vec(x, y, z)}}}};
    }

    void Child(JsonObject node, JsonArray components) {
        node.emplace_back("components", std::move(components));
        node.emplace_back("children", JsonArray{});
        _children.push_back(std::move(node));
    }

    // Where a ramp's lanes end: up onto the roofs, down under the street,
    // and back again.
    double RampRise() const {
        const std::string& to = *_c.to;
        if (to == "Rooftops") return 8.0;
        if (to == "Underground") return -8.0;
        if (_c.world == "Rooftops") return -8.0;
        if (_c.world == "Underground") return 8.0;
        return 0.0;
    }

    std::string PathType(bool branch = false) const {
        if (_c.shape == Shape::Pad && !branch) return "Primary";
        if (_c.shape != Shape::Ramp && _c.shape != Shape::Pad) return "Primary";
        const std::string& to = *_c.to;
        if (to == "Rooftops") return "Primary, TransitionToRoof";
        if (to == "Underground") return "Primary, TransitionToUnderGround";
        if (to == "MegacorpHQ") return "Primary, TransitionToMegacorpHQ";
        return "Primary, TransitionToMain";
    }

    std::vector<int> Lanes(const std::string& prefix, bool branch) {
        std::vector<int> ids;
        for (int lane = 0; lane < LaneCount; ++lane) {
            const int id = Next();
            const int component = Next();
            const double x = LaneX(lane);
            JsonArray points{JsonObject{{"localPosition", Vec(x, 0, 0)}}};
            if (_c.shape == Shape::Pad) {
                points = JsonArray{};
                for (const Engine::Vector3& point : LanePoints(lane, branch))
                    points.push_back(JsonObject{{"localPosition", Vec(point.x, point.y, point.z)}});
            } else if (branch) {
                points.push_back(JsonObject{{"localPosition", Vec(x, 0, _c.length - 40.0)}});
                points.push_back(JsonObject{{"localPosition", Vec(x + 30.0, 0, _c.length - 10.0)}});
            } else if (_c.shape == Shape::Ramp) {
                points.push_back(JsonObject{{"localPosition", Vec(x, 0, 20)}});
                points.push_back(JsonObject{{"localPosition", Vec(x, RampRise(), _c.length)}});
            } else {
                points.push_back(JsonObject{{"localPosition", Vec(x, 0, _c.length)}});
            }
            Child(Node(id, prefix + std::to_string(lane), 0, 0, 0),
                  JsonArray{JsonObject{{"type", "LinePath"},
                                       {"id", component},
                                       {"fields", JsonObject{{"pathType", PathType(branch)}, {"points", points}}}}});
            ids.push_back(id);
        }
        return ids;
    }

    int Trigger(const std::string& name, double x, double z) {
        const int id = Next();
        const int box = Next();
        const int reference = Next();
        // On the default layer: the runner's own capsule (layer "Character")
        // touches nothing on "CharacterTriggers", so a trigger there never
        // fired and the branch never grew.
        Child(Node(id, name, x, 0, z),
              JsonArray{JsonObject{{"type", "BoxCollider"},
                                   {"id", box},
                                   {"fields", JsonObject{{"_isTrigger", true}, {"_size", Vec(8, 4, 1)}}}},
                        JsonObject{{"type", "AutoTriggerReference"}, {"id", reference}}});
        return id;
    }

    // The milestone marker (moved to the milestone when the chunk is placed)
    // with the reward anchor above the middle lane.
    // The intro chunk's props, off the lanes: the security camera, the
    // screen, the truck and two vehicles, each with its animator (content
    // Level/Intro) turning a "Model" child; the drone squadron; the intro
    // skyline far ahead; the spawners shown only around the intro; the
    // point its sounds follow. The holder beside the chunk names the parts
    // the presentation and the sounds act on.
    struct IntroParts {
        int securityCamera = 0, screen = 0, truck = 0, vehicle1 = 0, vehicle2 = 0;
        int squadron = 0, skyline = 0, spawners = 0, holder = 0;
        JsonObject holderComponent;
    };

    static JsonObject WithChildren(JsonObject node, JsonArray components, JsonArray children) {
        node.emplace_back("components", std::move(components));
        node.emplace_back("children", std::move(children));
        return node;
    }

    JsonObject PropModel(double y, Json scale, const char* color) {
        JsonObject node = Node(Next(), "Model", 0, y, 0);
        std::get<JsonObject>(node.back().second.value).emplace_back("scale", std::move(scale));
        return WithChildren(std::move(node), JsonArray{Renderer(Next(), Json(color))}, JsonArray{});
    }

    // An effect shown by switching its object on; its component's id in effect.
    JsonObject PropEffect(const std::string& name, double y, double z, int& effect) {
        JsonObject node = Node(Next(), name, 0, y, z);
        effect = Next();
        return WithChildren(std::move(node), JsonArray{JsonObject{{"type", "SceneObjectVFX"}, {"id", effect}}},
                            JsonArray{});
    }

    // An animated prop; its animator's id in animator.
    JsonObject AnimatedProp(const std::string& name, double x, double y, double z, const std::string& controller,
                            int& animator, JsonArray children) {
        JsonObject node = Node(Next(), name, x, y, z);
        animator = Next();
        return WithChildren(std::move(node),
                            JsonArray{JsonObject{{"type", "Animator"},
                                                 {"id", animator},
                                                 {"fields", JsonObject{{"_controller", AssetRef(controller)}}}}},
                            std::move(children));
    }

    IntroParts IntroProps() {
        IntroParts parts;
        int explosion = 0, sparks = 0, tyreSmoke = 0;
        JsonArray cameraParts;
        cameraParts.push_back(PropModel(0, Vec(0.6, 0.6, 1.2), "#D9D9D9FF"));
        cameraParts.push_back(PropEffect("HackBombExplosion", 0, 0, explosion));
        cameraParts.push_back(PropEffect("SmokeAndSparks", 0, 0, sparks));
        _children.push_back(AnimatedProp("SecurityCamera", LaneX(LaneCount - 1) + 3.0, 3, 10,
                                         "Level/Intro/SecurityCameraAnimator", parts.securityCamera,
                                         std::move(cameraParts)));
        _children.push_back(AnimatedProp("Screen", -3.5, 4, 22, "Level/Intro/ScreenAnimator", parts.screen,
                                         JsonArray{PropModel(0, Vec(4, 2, 0.2), "#2EC4E6FF")}));
        JsonArray truckParts;
        truckParts.push_back(PropModel(1.25, Vec(2.2, 2.5, 6), "#8C5A3CFF"));
        truckParts.push_back(PropEffect("TireSmoke", 0.2, -3, tyreSmoke));
        _children.push_back(
            AnimatedProp("Truck", -4, 0, 8, "Level/Intro/TruckAnimator", parts.truck, std::move(truckParts)));
        _children.push_back(AnimatedProp("Vehicle_01", -3, 0, 15, "Level/Intro/VehicleAnimator", parts.vehicle1,
                                         JsonArray{PropModel(0.8, Vec(1.8, 1.6, 4), "#1E1E24FF")}));
        _children.push_back(AnimatedProp("Vehicle_02", LaneX(LaneCount - 1) + 3.5, 0, 17, "Level/Intro/VehicleAnimator",
                                         parts.vehicle2, JsonArray{PropModel(0.8, Vec(1.8, 1.6, 4), "#1E1E24FF")}));

        // The squadron jitters as a whole after the breakout; each drone
        // hovers on its own before it. Each animator moves a pivot of its
        // own, so the motion adds to the drone's and the squadron's place.
        parts.squadron = Next();
        const int jitterPivot = Next();
        const int jitter = Next();
        JsonArray drones, droneEffects, hovers;
        const double droneAt[2][3] = {{-2, 0, 0}, {2, 0.5, 2}};
        // Unequal speeds keep the two bobs out of step.
        const double hoverSpeed[2] = {0.8, 0.65};
        for (int i = 0; i < 2; ++i) {
            JsonObject drone = Node(Next(), "Drone_" + std::to_string(i), droneAt[i][0], droneAt[i][1], droneAt[i][2]);
            const int hoverPivot = Next();
            const int hover = Next();
            int effect = 0;
            JsonArray droneParts;
            droneParts.push_back(PropModel(0, Vec(0.8, 0.3, 0.8), "#30343CFF"));
            droneParts.push_back(PropEffect("Effect", 0, 0, effect));
            JsonObject bob{
                {"type", "TransformAnimator"},
                {"id", hover},
                {"fields", JsonObject{{"_targets", JsonArray{ObjRef(hoverPivot)}},
                                      {"_movementAnimationMode", "PingPong"},
                                      {"_movementSource", Vec(0, 0, 0)},
                                      {"_movementTarget", Vec(0, 0.35, 0)},
                                      {"_movementSpeed", hoverSpeed[i]},
                                      {"_movementCurve", JsonArray{JsonArray{0, 0, 0, 0}, JsonArray{1, 1, 0, 0}}}}}};
            drones.push_back(WithChildren(
                std::move(drone), JsonArray{std::move(bob)},
                JsonArray{WithChildren(Node(hoverPivot, "Hover", 0, 0, 0), JsonArray{}, std::move(droneParts))}));
            hovers.push_back(ObjRef(hover));
            droneEffects.push_back(ObjRef(effect));
        }
        JsonObject shake{{"type", "TransformAnimator"},
                         {"id", jitter},
                         {"fields", JsonObject{{"_targets", JsonArray{ObjRef(jitterPivot)}},
                                               {"_movementAnimationMode", "PingPong"},
                                               {"_movementSource", Vec(-0.08, -0.05, 0)},
                                               {"_movementTarget", Vec(0.08, 0.05, 0)},
                                               {"_movementSpeed", 9},
                                               {"_rotationAnimationMode", "PingPong"},
                                               {"_rotationSource", Vec(0, 0, -3)},
                                               {"_rotationTarget", Vec(0, 0, 3)},
                                               {"_rotationSpeed", 7}}}};
        _children.push_back(WithChildren(
            Node(parts.squadron, "DroneSquadron", LaneX(1), 7, 24), JsonArray{std::move(shake)},
            JsonArray{WithChildren(Node(jitterPivot, "Jitter", 0, 0, 0), JsonArray{}, std::move(drones))}));
        parts.skyline = Next();
        _children.push_back(WithChildren(Node(parts.skyline, "IntroSkyline", LaneX(1), 0, _c.length + 30.0),
                                         JsonArray{}, JsonArray{PropModel(15, Vec(60, 30, 2), "#4A5468FF")}));
        parts.spawners = Next();
        _children.push_back(WithChildren(Node(parts.spawners, "IntroSpawners", 0, 0, 0), JsonArray{}, JsonArray{}));
        const int pivot = Next();
        _children.push_back(WithChildren(Node(pivot, "AudioPivot", LaneX(1), 1, 6), JsonArray{}, JsonArray{}));

        parts.holder = Next();
        parts.holderComponent = JsonObject{{"type", "IntroProps"},
                                           {"id", parts.holder},
                                           {"fields", JsonObject{{"_hackBombExplosionVFX", ObjRef(explosion)},
                                                                 {"_securityCameraSmokeAndSparks", ObjRef(sparks)},
                                                                 {"_truckTireSmoke", ObjRef(tyreSmoke)},
                                                                 {"_droneEffects", std::move(droneEffects)},
                                                                 {"_droneTransformAnimators", std::move(hovers)},
                                                                 {"_droneJitterTransformAnimator", ObjRef(jitter)},
                                                                 {"_audioPivot", ObjRef(pivot)}}}};
        return parts;
    }

    std::pair<int, int> MilestoneMarker() {
        const int marker = Next();
        const int anchor = Next();
        JsonObject anchorNode = Node(anchor, "RewardAnchor", 0, 1.0, 0);
        anchorNode.emplace_back("components", JsonArray{});
        anchorNode.emplace_back("children", JsonArray{});
        JsonObject markerNode = Node(marker, "MilestoneMarker", LaneX(1), 0, 0);
        markerNode.emplace_back("components", JsonArray{});
        markerNode.emplace_back("children", JsonArray{std::move(anchorNode)});
        _children.push_back(std::move(markerNode));
        return {marker, anchor};
    }

    // A trigger across the lanes the runner enters, with its own component.
    // Of the runner's colliders only its obstacle trigger meets the
    // obstacles' layer, so each runner enters it once; the tag keeps the
    // runner from taking it for an obstacle.
    void TutorialTrigger(const std::string& name, double z, JsonObject component) {
        const int id = Next();
        const int box = Next();
        component.insert(component.begin() + 1, {"id", Next()});
        JsonObject node = Node(id, name, LaneX(1), 0, z);
        node.insert(node.begin() + 3, {"tag", "CharacterIgnore"});
        node.insert(node.begin() + 4, {"layer", "Obstacles"});
        Child(std::move(node), JsonArray{JsonObject{{"type", "BoxCollider"},
                                                    {"id", box},
                                                    {"fields", JsonObject{{"_isTrigger", true},
                                                                          {"_size", Vec(8, 4, 1)},
                                                                          {"_center", Vec(0, 2.5, 0)}}}},
                                         std::move(component)});
    }

    // The tutorial's steps in one of its chunks: the first chunk starts the
    // tutorial, each obstacle row is announced by an arrow toward the free
    // lane nearest the middle and is a checkpoint once passed (a rewind goes
    // back there rather than to the chunk's start), and the last chunk of a
    // keyed tutorial completes it just before its end.
    void TutorialTriggers() {
        const TutorialSpec* tutorial = nullptr;
        for (const TutorialSpec& t : _d.tutorials)
            if (std::find(t.chunks.begin(), t.chunks.end(), _c.name) != t.chunks.end()) tutorial = &t;
        const bool first = tutorial && tutorial->chunks.front() == _c.name;
        const bool last = tutorial && tutorial->chunks.back() == _c.name;
        auto checkpoint = [](const char* stage) {
            return JsonObject{{"type", "TutorialCheckpointTrigger"},
                              {"fields", JsonObject{{"_tutorialCheckpointStage", stage}}}};
        };
        if (first) TutorialTrigger("TutorialStart", 2.0, checkpoint("Start"));
        if (_c.hint)
            TutorialTrigger("TutorialHint", 4.0,
                            JsonObject{{"type", "TutorialHintTrigger"},
                                       {"fields", JsonObject{{"_hintType", "Text"},
                                                             {"_hintDuration", 3.0},
                                                             {"_hintText", JsonObject{{"_key", *_c.hint}}}}}});
        std::map<double, std::set<int>> rows;
        for (const Placement& o : _c.obstacles)
            rows[o.z].insert(o.lane);
        int step = 0;
        for (const auto& [z, blocked] : rows) {
            if (blocked.count(1)) {
                // Left first: the arrow turns counter-clockwise by its rotation.
                const double rotation = !blocked.count(0) ? 90.0 : -90.0;
                TutorialTrigger("TutorialArrow_" + std::to_string(step), z - 15.0,
                                JsonObject{{"type", "TutorialHintTrigger"},
                                           {"fields", JsonObject{{"_hintType", "Arrow"},
                                                                 {"_hintDuration", 1.0},
                                                                 {"_arrowRotation", rotation}}}});
            }
            TutorialTrigger("TutorialCheckpoint_" + std::to_string(step), z + 5.0, checkpoint("NotSet"));
            ++step;
        }
        if (last && tutorial->key) {
            TutorialTrigger("TutorialCompleted", _c.length - 5.0, checkpoint("Completed"));
            TutorialTrigger("TutorialCompletion", _c.length - 4.0,
                            JsonObject{{"type", "TutorialCompletionTrigger"},
                                       {"fields", JsonObject{{"_tutorialKey", *tutorial->key}}}});
        }
    }

    int Point(const std::string& name, int lane, double z) {
        const int id = Next();
        Child(Node(id, name, LaneX(lane), 0, z), JsonArray{});
        return id;
    }

    void Coins(std::size_t i) {
        const Placement& p = _c.coins[i];
        const int id = Next();
        const int component = Next();
        Child(Node(id, "Coins_" + std::to_string(i), LaneX(p.lane), 0, p.z),
              JsonArray{JsonObject{{"type", "CoinSpawner"},
                                   {"id", component},
                                   {"fields", JsonObject{{"_count", p.count}, {"_spacing", 2.0}}}}});
    }

    // Ground, obstacles and the runner's model in flat colours until real
    // models exist: each world has its ground colour, obstacles are
    // coloured by what they ask of the runner.
    Json GroundColor() const {
        const std::string& w = _c.world;
        if (w == "Rooftops") return Json("#8C5C4CFF");
        if (w == "Underground") return Json("#4C525CFF");
        if (w == "MegacorpHQ") return Json("#B2B8C7FF");
        return Json("#6B7380FF");
    }
    static Json KindColor(ObstacleKind kind) {
        switch (kind) {
        case ObstacleKind::Solid:
            return Json("#D93326FF");
        case ObstacleKind::Over:
            return Json("#F2991AFF");
        case ObstacleKind::Under:
            return Json("#F2D926FF");
        case ObstacleKind::Stumble:
            return Json("#9959CCFF");
        case ObstacleKind::Gap:
            return Json("#1A1A1AFF");
        case ObstacleKind::Car:
            return Json("#3380D9FF");
        case ObstacleKind::Train:
            return Json("#2E8C57FF");
        case ObstacleKind::Triggered:
            return Json("#E0591AFF");
        case ObstacleKind::Dropping:
            return Json("#8C6633FF");
        case ObstacleKind::PingPong:
            return Json("#CC3399FF");
        case ObstacleKind::Pole:
            return Json("#A0A0A8FF");
        case ObstacleKind::Gate:
            return Json("#E0C020FF");
        }
        return Json("#FFFFFFFF");
    }

    static JsonObject Renderer(int id, Json color, const char* mesh = "Cube") {
        return JsonObject{{"type", "FlatMeshRenderer"},
                          {"id", id},
                          {"fields", JsonObject{{"_mesh", mesh}, {"_color", std::move(color)}}}};
    }

    // ---- the parts the moving and reacting obstacles are made of ----

    static JsonObject Tagged(JsonObject node, const std::string& tag, const std::string& layer) {
        std::size_t at = 3;
        if (!tag.empty()) node.insert(node.begin() + static_cast<std::ptrdiff_t>(at++), {"tag", tag});
        if (!layer.empty()) node.insert(node.begin() + static_cast<std::ptrdiff_t>(at), {"layer", layer});
        return node;
    }

    static void Finish(JsonObject& node, JsonArray components, JsonArray children = {}) {
        node.emplace_back("components", std::move(components));
        node.emplace_back("children", std::move(children));
    }

    static JsonObject Collider(int id, double sx, double sy, double sz, double cx, double cy, double cz,
                               bool trigger = false) {
        JsonObject fields;
        if (trigger) fields.emplace_back("_isTrigger", true);
        fields.emplace_back("_size", Vec(sx, sy, sz));
        fields.emplace_back("_center", Vec(cx, cy, cz));
        return JsonObject{{"type", "BoxCollider"}, {"id", id}, {"fields", std::move(fields)}};
    }

    static JsonObject Component(const char* type, int id, JsonObject fields) {
        return JsonObject{{"type", type}, {"id", id}, {"fields", std::move(fields)}};
    }

    // A primitive showing one part, scaled to it; `renderer` gets the id
    // of its renderer. A flat part (a mark on the ground) lies face up.
    JsonObject Part(const std::string& name, Engine::Vector3 at, Engine::Vector3 size, Json color,
                    const char* mesh = "Cube", bool active = true, int* renderer = nullptr) {
        const int id = Next();
        const int r = Next();
        JsonObject node = Node(id, name, Round(at.x), Round(at.y), Round(at.z));
        if (!active) node[2].second = false;
        auto& transform = std::get<JsonObject>(node.back().second.value);
        if (std::string_view(mesh) == "Quad") transform.emplace_back("rotation", Vec(90, 0, 0));
        transform.emplace_back("scale", Vec(Round(size.x), Round(size.y), Round(size.z)));
        Finish(node, JsonArray{Renderer(r, std::move(color), mesh)});
        if (renderer) *renderer = r;
        return node;
    }

    // A further component on a node made by Part or Finish.
    static void Attach(JsonObject& node, JsonObject component) {
        for (auto& [key, value] : node)
            if (key == "components") std::get<JsonArray>(value.value).push_back(std::move(component));
    }

    // A part that shows while its effect plays: hidden until then.
    JsonObject EffectPart(const std::string& name, Engine::Vector3 at, Engine::Vector3 size, Json color, int& effect,
                          const char* mesh = "Cube") {
        JsonObject node = Part(name, at, size, std::move(color), mesh, false);
        effect = Next();
        Attach(node, Component("SceneObjectVFX", effect, JsonObject{}));
        return node;
    }

    // The footprint of a collider the runner must go round, where it stands
    // when the runner reaches it.
    void PlanBlock(const std::string& tag, double x, double z, double sx, double sz, double cz) {
        Box b;
        b.tag = tag;
        b.x = x, b.z = z, b.sx = sx, b.sz = sz, b.cz = cz;
        Plan(b);
    }

    // A box collider on the node and, on a "Model" child, the cube that
    // shows it (scaled to the box, so the collider keeps its own size).
    struct Box {
        std::string name;
        std::string tag;
        std::string layer;
        double x = 0, y = 0, z = 0;    // node position
        double pitch = 0, yaw = 0;     // node rotation, degrees
        double sx = 1, sy = 1, sz = 1; // collider size
        double cx = 0, cy = 0, cz = 0; // collider centre
        bool trigger = false;
        std::optional<Json> color; // drawn when set
    };

    void AddBox(const Box& b) {
        const int id = Next();
        const int box = Next();
        JsonObject node = Node(id, b.name, b.x, b.y, b.z);
        std::size_t at = 3;
        if (!b.tag.empty()) node.insert(node.begin() + static_cast<std::ptrdiff_t>(at++), {"tag", b.tag});
        node.insert(node.begin() + static_cast<std::ptrdiff_t>(at), {"layer", b.layer});
        if (b.pitch != 0.0 || b.yaw != 0.0) {
            auto& transform = std::get<JsonObject>(node.back().second.value);
            transform.emplace_back("rotation", Vec(b.pitch, b.yaw, 0));
        }
        JsonObject fields;
        if (b.trigger) fields.emplace_back("_isTrigger", true);
        fields.emplace_back("_size", Vec(b.sx, b.sy, b.sz));
        fields.emplace_back("_center", Vec(b.cx, b.cy, b.cz));
        JsonArray components{JsonObject{{"type", "BoxCollider"}, {"id", box}, {"fields", std::move(fields)}}};
        const bool obstacle = b.tag == "Obstacle" || b.tag == "ObstacleMoving" || b.tag == "Stumble";
        if (obstacle) components.push_back(JsonObject{{"type", "StaticObstacle"}, {"id", Next()}});
        // Pass-by triggers turn their collider back on when a pooled chunk
        // is reused (the runner switches off those it has counted).
        if (b.tag == "ObstacleOver" || b.tag == "ObstacleUnder")
            components.push_back(
                JsonObject{{"type", b.tag == "ObstacleOver" ? "ObstacleOverTrigger" : "ObstacleTrigger"},
                           {"id", Next()},
                           {"fields", JsonObject{{"_collider", ObjRef(box)}}}});
        JsonArray children;
        if (obstacle && b.color) {
            // The blob shadow on the ground under it, faded in on approach.
            const int shadow = Next();
            const int projector = Next();
            // It looks straight down from a unit above the ground, its far
            // face just over the ground.
            JsonObject shadowNode = Node(shadow, "BlobShadow", b.cx, ShadowHeight, b.cz);
            std::get<JsonObject>(shadowNode.back().second.value).emplace_back("rotation", Vec(90, 0, 0));
            const double across = b.sx / 2 + 0.2, along = b.sz / 2 + 0.2;
            shadowNode.emplace_back(
                "components",
                JsonArray{JsonObject{{"type", "Projector"},
                                     {"id", projector},
                                     {"fields", JsonObject{{"orthographicSize", Round(along)},
                                                           {"aspectRatio", Round(across / along)},
                                                           {"farClipPlane", ShadowHeight - 0.02}}}},
                          JsonObject{{"type", "BlobShadowEnabler"},
                                     {"id", Next()},
                                     {"fields", JsonObject{{"_projector", ObjRef(projector)},
                                                           {"_shadowMaterial", AssetRef(BlobShadowMaterialAsset)}}}}});
            shadowNode.emplace_back("children", JsonArray{});
            children.push_back(std::move(shadowNode));
        }
        if (b.color) {
            const int model = Next();
            JsonObject modelNode = Node(model, "Model", b.cx, b.cy, b.cz);
            std::get<JsonObject>(modelNode.back().second.value).emplace_back("scale", Vec(b.sx, b.sy, b.sz));
            modelNode.emplace_back("components", JsonArray{Renderer(Next(), *b.color)});
            modelNode.emplace_back("children", JsonArray{});
            children.push_back(std::move(modelNode));
        }
        node.emplace_back("components", std::move(components));
        node.emplace_back("children", std::move(children));
        _children.push_back(std::move(node));
        Plan(b);
    }

    // The footprint the passability check reads from this collider, by the
    // same rules (tags, triggers) it applies to a loaded chunk.
    void Plan(const Box& b) {
        using Kind = Vellgate::Level::ChunkPassability::Kind;
        Kind kind;
        if (b.tag == "ObstacleOver") kind = Kind::Jumpable;
        else if (b.tag == "ObstacleUnder" || b.tag == "QueueRoll") kind = Kind::Rollable;
        else if (b.tag == "ObstacleFall" || (!b.trigger && (b.tag == "Obstacle" || b.tag == "ObstacleMoving")))
            kind = Kind::Blocked;
        else return;
        Vellgate::Level::ChunkPassability::Footprint f;
        f.xMin = static_cast<float>(b.x + b.cx - b.sx / 2);
        f.xMax = static_cast<float>(b.x + b.cx + b.sx / 2);
        f.zStart = static_cast<float>(b.z + b.cz - b.sz / 2);
        f.zEnd = static_cast<float>(b.z + b.cz + b.sz / 2);
        f.kind = kind;
        _footprints.push_back(f);
    }

    // The lane's points as its path has them.
    std::vector<Engine::Vector3> LanePoints(int lane, bool branch) const {
        const float x = static_cast<float>(LaneX(lane));
        const float length = static_cast<float>(_c.length);
        if (_c.shape == Shape::Pad) {
            const float roof = static_cast<float>(RoofHeight);
            if (branch) return {{x, roof, static_cast<float>(PadZ)}, {x, roof, length}};
            return {{x, 0, 0}, {x, 0, static_cast<float>(PadStreetEnd)}};
        }
        if (branch) return {{x, 0, 0}, {x, 0, length - 40.0f}, {x + 30.0f, 0, length - 10.0f}};
        if (_c.shape == Shape::Ramp) return {{x, 0, 0}, {x, 0, 20.0f}, {x, static_cast<float>(RampRise()), length}};
        return {{x, 0, 0}, {x, 0, length}};
    }

    // A slab of ground under each stretch of each lane path, its top face
    // on the path, broken where a gap is; a branch's ground starts where it
    // leaves the straight lanes.
    // The art-block rows of a straight chunk: one slot every ArtSpacing
    // units on each side of the lanes, each facing its partner across the
    // track; in chunks of 90 units and more the middle three slot pairs
    // take bridges. Forks and ramps are left bare: a branch or a slope
    // would run through the scenery.
    std::optional<int> Artblocks() {
        if (_c.shape != Shape::Straight) return std::nullopt;
        const int count = static_cast<int>(_c.length / ArtSpacing);
        if (count < 1) return std::nullopt;
        const int containerId = Next();
        const int componentId = Next();
        std::vector<int> left;
        std::vector<int> right;
        for (int i = 0; i < 2 * count; ++i)
            (i < count ? left : right).push_back(Next());
        const int firstBridge = count >= 9 ? count / 2 - 1 : count;
        JsonArray slots;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < count; ++i) {
                const int id = (side == 0 ? left : right)[static_cast<std::size_t>(i)];
                const int opposite = (side == 0 ? right : left)[static_cast<std::size_t>(i)];
                JsonObject node = Node(id, std::string(side == 0 ? "Left_" : "Right_") + std::to_string(i),
                                       side == 0 ? ArtLeftX : ArtRightX, 0.0, i * ArtSpacing);
                JsonObject slotFields{{"oppositeSlot", ObjRef(opposite)}, {"_side", side == 0 ? "Left" : "Right"}};
                if (i >= firstBridge && i < firstBridge + 3) slotFields.emplace_back("_allowBridge", true);
                node.emplace_back("components", JsonArray{JsonObject{
                                                    {"type", "ArtblockSlot"}, {"id", Next()}, {"fields", slotFields}}});
                node.emplace_back("children", JsonArray{});
                slots.push_back(std::move(node));
            }
        }
        JsonObject container = Node(containerId, "Artblocks", 0.0, 0.0, 0.0);
        container.emplace_back(
            "components",
            JsonArray{JsonObject{{"type", "ArtblockContainer"},
                                 {"id", componentId},
                                 {"fields", JsonObject{{"_leftSlots", Refs(left)}, {"_rightSlots", Refs(right)}}}}});
        container.emplace_back("children", std::move(slots));
        _children.push_back(std::move(container));
        return containerId;
    }

    void Ground() {
        int piece = 0;
        auto slab = [&](Engine::Vector3 from, Engine::Vector3 to) {
            const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
            const double flat = std::sqrt(dx * dx + dz * dz);
            const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (length <= 0.0) return;
            Box b;
            b.name = "Ground_" + std::to_string(piece++);
            b.layer = "Ground";
            b.x = from.x;
            b.y = from.y;
            b.z = from.z;
            b.yaw = Round(std::atan2(dx, dz) * 180.0 / 3.14159265358979323846);
            b.pitch = Round(-std::atan2(dy, flat) * 180.0 / 3.14159265358979323846);
            b.sx = LaneWidth;
            b.sy = GroundDepth;
            b.sz = Round(length);
            b.cy = -GroundDepth / 2;
            b.cz = Round(length / 2);
            b.color = GroundColor();
            AddBox(b);
        };
        for (int lane = 0; lane < LaneCount; ++lane) {
            const std::vector<Engine::Vector3> points = LanePoints(lane, false);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                Engine::Vector3 from = points[i];
                const Engine::Vector3 to = points[i + 1];
                // Gaps lie on flat straight lanes only (the description says so).
                std::vector<double> gaps;
                for (const Placement& o : _c.obstacles)
                    if (o.kind == ObstacleKind::Gap && o.lane == lane) gaps.push_back(o.z);
                std::sort(gaps.begin(), gaps.end());
                for (double z : gaps) {
                    if (z > from.z) slab(from, {from.x, from.y, static_cast<float>(z)});
                    from.z = std::max(from.z, static_cast<float>(z + GapLength));
                }
                if (to.z > from.z || to.y != from.y || to.x != from.x) slab(from, to);
            }
            if (_c.shape == Shape::Fork) {
                const std::vector<Engine::Vector3> branch = LanePoints(lane, true);
                slab(branch[1], branch[2]);
            }
            if (_c.shape == Shape::Pad) {
                // The street goes on under the lift up to the roof, which
                // begins where the lift comes down: there is ground under the
                // runner all the way, so its fall-back does not take the lift
                // for a fall into the void.
                const std::vector<Engine::Vector3> roof = LanePoints(lane, true);
                slab(points.back(), {points.back().x, 0, static_cast<float>(PadRoofStart)});
                slab({roof[0].x, roof[0].y, static_cast<float>(PadRoofStart)}, roof[1]);
            }
        }
    }

    static double Round(double v) { return std::round(v * 1000.0) / 1000.0; }

    void Obstacle(std::size_t i) {
        const Placement& p = _c.obstacles[i];
        const std::string name = "Obstacle_" + std::to_string(i);
        Box b;
        b.name = name;
        b.layer = "Obstacles";
        b.x = LaneX(p.lane);
        b.z = p.z;
        b.color = KindColor(p.kind);
        // The unseen trigger that tells the runner how it passed b.
        auto passedBy = [&](const char* suffix, const char* tag, double sy, double cy) {
            Box t = b;
            t.name = name + suffix;
            t.tag = tag;
            t.trigger = true;
            t.sx = 1.6, t.sy = sy, t.cy = cy;
            t.color.reset();
            AddBox(t);
        };
        switch (p.kind) {
        case ObstacleKind::Solid:
            // A wall to go round.
            b.tag = "Obstacle";
            b.sx = 1.6, b.sy = 1.5, b.sz = 1.0, b.cy = 0.75;
            AddBox(b);
            return;
        case ObstacleKind::Over:
            // A low barrier with the jump's trigger above it.
            b.tag = "Obstacle";
            b.sx = 1.6, b.sy = 0.8, b.sz = 0.6, b.cy = 0.4;
            AddBox(b);
            b.sz = 1.0;
            passedBy("_Over", "ObstacleOver", 1.2, 1.4);
            return;
        case ObstacleKind::Under:
            // A bar at head height with the roll's trigger under it.
            b.tag = "Obstacle";
            b.sx = 1.6, b.sy = 1.0, b.sz = 0.6, b.cy = 1.9;
            AddBox(b);
            passedBy("_Under", "ObstacleUnder", 1.4, 0.7);
            return;
        case ObstacleKind::Stumble:
            // Trips the runner and lets it on.
            b.tag = "Stumble";
            b.trigger = true;
            b.sx = 1.6, b.sy = 0.4, b.sz = 0.4, b.cy = 0.2;
            AddBox(b);
            return;
        case ObstacleKind::Gap:
            // The hole's kill floor below the ground, and the jump across.
            b.tag = "ObstacleFall";
            b.trigger = true;
            b.sx = LaneWidth, b.sy = 1.0, b.sz = GapLength, b.cy = -3.0, b.cz = GapLength / 2;
            AddBox(b);
            passedBy("_Over", "ObstacleOver", 1.2, 1.4);
            return;
        case ObstacleKind::Car:
            Car(b);
            return;
        case ObstacleKind::Train:
            Train(b);
            return;
        case ObstacleKind::Triggered:
            Triggered(b);
            return;
        case ObstacleKind::Dropping:
            Dropping(b);
            return;
        case ObstacleKind::PingPong:
            PingPong(b);
            return;
        case ObstacleKind::Pole:
            Pole(b);
            return;
        case ObstacleKind::Gate:
            Gate(b);
            return;
        }
    }

    // A vehicle's headlight, flashing and sounding its warning at a runner
    // in its lane.
    JsonObject Headlight(Engine::Vector3 at) {
        JsonObject headlight = Part("Headlight", at, {1.2f, 0.3f, 0.06f}, Json("#FFF2A6FF"));
        Attach(headlight, Component("FlashWarning", Next(), JsonObject{{"_warningAudio", VehicleWarningAudio}}));
        return headlight;
    }

    // An oncoming train, running at the runner's speed like the car: a
    // locomotive with its headlight and two carts on the moving "Train"
    // child, which carries the collider (from the front back, shortened to
    // the speed by the obstacle); the looks come from the release's train
    // meshes. It rumbles as it comes, and now and then roars past.
    void Train(const Box& b) {
        constexpr double Width = 1.8, Height = 2.4, CarLength = 4.0, Coupling = 0.25;
        constexpr double Length = 3 * CarLength + 2 * Coupling;
        constexpr double SpeedFactor = 1.0;
        const int id = Next();
        const int train = Next();
        const int box = Next();
        int locomotive = 0;
        std::vector<int> carts(2);
        JsonArray parts;
        parts.push_back(Part("Locomotive", {0, Height / 2, CarLength / 2}, {Width, Height, CarLength}, *b.color, "Cube",
                             true, &locomotive));
        for (std::size_t i = 0; i < carts.size(); ++i) {
            const double z = (CarLength + Coupling) * static_cast<double>(i + 1) + CarLength / 2;
            parts.push_back(Part("Cart_" + std::to_string(i), {0, Height * 0.475, z}, {Width, Height * 0.95, CarLength},
                                 Json("#276E49FF"), "Cube", true, &carts[i]));
        }
        parts.push_back(Headlight({0, static_cast<float>(Height * 0.7), -0.02f}));
        JsonObject trainNode = Tagged(Node(train, "Train", 0, 0, 0), "ObstacleMoving", b.layer);
        Finish(trainNode, JsonArray{Collider(box, Width, Height, Length, 0, Height / 2, Length / 2)}, std::move(parts));
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "", b.layer);
        Finish(node,
               JsonArray{Component("SimpleTrainObstacle", Next(),
                                   JsonObject{{"_modelRoot", ObjRef(train)},
                                              {"_speedFactor", SpeedFactor},
                                              {"_locomotiveMeshFilter", ObjRef(locomotive)},
                                              {"_cartMeshFilters", Refs(carts)},
                                              {"_boxCollider", ObjRef(box)},
                                              {"_audioDefinition", TrainEngineAudio},
                                              {"_passingAudioDefinition", TrainPassingAudio}})},
               JsonArray{std::move(trainNode)});
        _children.push_back(std::move(node));
        const double reach = Length / (SpeedFactor + 1.0);
        PlanBlock("ObstacleMoving", b.x, b.z, Width, reach, reach / 2);
    }

    // A wall to go round on a node of its own.
    JsonObject Wall(int id, const std::string& name, int box, const Box& b) {
        JsonObject wall = Tagged(Node(id, name, 0, 0, 0), "Obstacle", b.layer);
        Finish(wall, JsonArray{Collider(box, 1.6, 1.5, 1.0, 0, 0.75, 0)},
               JsonArray{Part("Model", {0, 0.75, 0}, {1.6, 1.5, 1.0}, *b.color)});
        return wall;
    }

    // A wall lowered from above into its lane as the runner comes from 40
    // to 22 units of it, so it is down well before the runner must decide.
    // Its spot is marked from 45 units, dust falls as it starts, a guide
    // shows while it comes down and a stripe lights on it once it is down;
    // it whirrs as it moves.
    void Triggered(const Box& b) {
        const int id = Next();
        const int barrier = Next();
        const int box = Next();
        const int start = Next();
        const int component = Next();
        JsonObject startNode = Node(start, "Start", 0, 6.0, 0);
        Finish(startNode, JsonArray{});
        JsonObject wall = Wall(barrier, "Barrier", box, b);
        int warning = 0, starting = 0, moving = 0, finished = 0;
        JsonArray children{std::move(wall), std::move(startNode)};
        children.push_back(
            EffectPart("WarningEffect", {0, 0.03f, 0}, {1.9f, 1.3f, 1}, Json("#F2D926C0"), warning, "Quad"));
        children.push_back(EffectPart("StartingEffect", {0, 7.6f, 0}, {2.0f, 0.3f, 1.4f}, Json("#BFB39980"), starting));
        children.push_back(EffectPart("MovingEffect", {0.9f, 3.75f, 0}, {0.1f, 7.5f, 0.1f}, Json("#FFFFFF80"), moving));
        children.push_back(
            EffectPart("FinishedEffect", {0, 1.2f, -0.52f}, {1.4f, 0.15f, 0.04f}, Json("#F22626FF"), finished));
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "", b.layer);
        Finish(node,
               JsonArray{Component(
                   "TriggeredMovingObstacle", component,
                   JsonObject{{"_modelRoot", ObjRef(barrier)},
                              {"_boxCollider", ObjRef(box)},
                              {"_characterDistanceWarningEffect", 45.0},
                              {"_characterDistanceStart", 40.0},
                              {"_characterDistanceEnd", 22.0},
                              {"_startTransform", ObjRef(start)},
                              {"_movementSpeedCurve", JsonArray{JsonArray{0, 0, 0, 0}, JsonArray{1, 1, 0, 0}}},
                              {"_audioDefinition", BarrierMovingAudio},
                              {"_initialWarningEffect", ObjRef(warning)},
                              {"_startingEffect", ObjRef(starting)},
                              {"_movingEffect", ObjRef(moving)},
                              {"_onFinishedEffect", ObjRef(finished)}})},
               std::move(children));
        _children.push_back(std::move(node));
        PlanBlock("Obstacle", b.x, b.z, 1.6, 1.0, 0);
    }

    // A crate dropped from above onto its spot when the runner crosses the
    // drop trigger (across the track, 15 units before it); the collider
    // stands on the spot, under its mark, all along.
    void Dropping(const Box& b) {
        const int id = Next();
        const int component = Next();
        const int crate = Next();
        const int landed = Next();
        const int box = Next();
        JsonObject crateNode = Node(crate, "Crate", 0, 8.0, 0);
        Finish(crateNode, JsonArray{}, JsonArray{Part("Model", {0, 0.75, 0}, {1.6, 1.5, 1.0}, *b.color)});
        JsonObject landedNode = Tagged(Node(landed, "Landed", 0, 0, 0), "Obstacle", b.layer);
        Finish(landedNode, JsonArray{Collider(box, 1.6, 1.5, 1.0, 0, 0.75, 0)},
               JsonArray{Part("Mark", {0, 0.02, 0}, {1.8, 1.2, 1}, Json("#D9332680"), "Quad")});
        JsonObject approaching = Part("Approaching", {0, 0.03, 0}, {1.9, 1.3, 1}, Json("#F2D926C0"), "Quad", false);
        JsonObject dropped = Part("Dropped", {0, 4.5, 0}, {0.2, 6.0, 0.2}, Json("#FFFFFF80"), "Cube", false);
        JsonObject landing = Part("Landing", {0, 0.15, 0}, {2.4, 0.3, 1.8}, Json("#BFB39980"), "Cube", false);
        auto trigger = [&](const char* name, const char* type, double z) {
            JsonObject t =
                Tagged(Node(Next(), name, LaneX(1) - b.x, 0, std::max(z, 1.0 - b.z)), "CharacterIgnore", b.layer);
            Finish(t, JsonArray{Collider(Next(), LaneCount * LaneWidth, 2.5, 1.0, 0, 1.75, 0, true),
                                Component(type, Next(), JsonObject{{"_droppingObstacle", ObjRef(component)}})});
            return t;
        };
        JsonArray children{std::move(crateNode), std::move(landedNode), std::move(approaching), std::move(dropped),
                           std::move(landing)};
        children.push_back(trigger("ApproachTrigger", "DroppingObstacleApproachTrigger", -35.0));
        children.push_back(trigger("DropTrigger", "DroppingObstacleDropTrigger", -15.0));
        const int approachingId = IdOf(children, 2), droppedId = IdOf(children, 3), landingId = IdOf(children, 4);
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "", b.layer);
        Finish(node,
               JsonArray{Component("DroppingObstacle", component,
                                   JsonObject{{"_modelRoot", ObjRef(crate)},
                                              {"_colliderObject", ObjRef(landed)},
                                              {"_dropCurve", JsonArray{JsonArray{0, 0, 0, 0}, JsonArray{1, 1, 2, 0}}},
                                              {"_dropTime", 0.5},
                                              {"_approachingEffect", ObjRef(approachingId)},
                                              {"_droppedEffect", ObjRef(droppedId)},
                                              {"_landingEffect", ObjRef(landingId)}})},
               std::move(children));
        _children.push_back(std::move(node));
        PlanBlock("Obstacle", b.x, b.z, 1.6, 1.0, 0);
    }

    // The id of the i-th node of a list of nodes.
    static int IdOf(const JsonArray& nodes, std::size_t i) {
        return static_cast<int>(std::get<double>(std::get<JsonObject>(nodes[i].value).front().second.value));
    }

    // A block sliding to and fro along its lane, over 4 units beyond its
    // spot, at a speed drawn for each pass.
    void PingPong(const Box& b) {
        constexpr double Travel = 4.0;
        const int id = Next();
        const int box = Next();
        int model = Next();
        JsonObject modelNode = Node(model, "Model", 0, 0, 0);
        Finish(modelNode, JsonArray{}, JsonArray{Part("Block", {0, 0.75, 0}, {1.6, 1.5, 1.0}, *b.color)});
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "Obstacle", b.layer);
        Finish(
            node,
            JsonArray{Collider(box, 1.6, 1.5, 1.0, 0, 0.75, 0),
                      Component("PingPongObstacle", Next(),
                                JsonObject{{"_modelRoot", ObjRef(model)},
                                           {"_movementCurve", JsonArray{JsonArray{0, 0, 0, 0}, JsonArray{1, 1, 0, 0}}},
                                           {"_animationSpeedMinMax", JsonArray{0.4, 0.7}},
                                           {"_moveOffset", Vec(0, 0, Travel)}})},
            JsonArray{std::move(modelNode)});
        _children.push_back(std::move(node));
        PlanBlock("Obstacle", b.x, b.z, 1.6, 1.0 + Travel, Travel / 2);
    }

    // A pole in the lane with a camera on top that turns after the runner
    // and lights up within 10 units of it.
    void Pole(const Box& b) {
        constexpr double Height = 3.6;
        const int id = Next();
        const int box = Next();
        const int root = Next();
        const int body = Next();
        JsonObject light = Part("Enraged", {0, 0.3, 0}, {0.25, 0.25, 0.25}, Json("#FF2020FF"), "Sphere", false);
        const int lightId = IdOf(JsonArray{light}, 0);
        JsonObject bodyNode = Node(body, "CameraBody", 0, 0, 0);
        Finish(bodyNode, JsonArray{},
               JsonArray{Part("Lens", {0, 0, 0.1}, {0.45, 0.35, 0.7}, Json("#303038FF")), std::move(light)});
        JsonObject rootNode = Node(root, "CameraRoot", 0, Height, 0);
        Finish(rootNode, JsonArray{}, JsonArray{std::move(bodyNode)});
        const int component = Next();
        JsonArray parts{Part("Base", {0, 0.3, 0}, {1.0, 0.6, 0.6}, *b.color),
                        Part("Pole", {0, Height / 2, 0}, {0.25, Height, 0.25}, *b.color), std::move(rootNode)};
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "Obstacle", b.layer);
        Finish(node,
               JsonArray{Collider(box, 1.0, Height, 0.6, 0, Height / 2, 0),
                         Component("CameraPoleObstacle", component,
                                   JsonObject{{"_cameraRoot", ObjRef(root)},
                                              {"_cameraBody", ObjRef(body)},
                                              {"_enragedDistance", 10.0},
                                              {"_enragedObjects", Refs({lightId})},
                                              {"_enrageAudio", CameraEnrageAudio}})},
               std::move(parts));
        _children.push_back(std::move(node));
        PlanBlock("Obstacle", b.x, b.z, 1.0, 0.6, 0);
    }

    // A barrier between two posts that a keycard opens: the keycard lies
    // in the lane 10 units before it, the reader's trigger 3 units before
    // it uses the card and hides the barrier for the pass. Without a card
    // the barrier stays.
    void Gate(Box b) {
        const int id = Next();
        const int enabler = Next();
        const int reader = Next();
        int readerModel = 0;
        Box barrier = b;
        barrier.name = b.name + "_Barrier";
        barrier.tag = "Obstacle";
        barrier.sx = 1.6, barrier.sy = 1.5, barrier.sz = 0.4, barrier.cy = 0.75;
        const std::size_t at = _children.size();
        AddBox(barrier);
        const int barrierId = IdOf(_children, at);
        JsonObject readerNode =
            Tagged(Node(reader, "KeycardReader", 0, 0, -3.0), "CharacterIgnore", "InteractableObject");
        JsonArray readerParts;
        readerParts.push_back(
            Part("Reader", {0.95, 1.0, 0}, {0.15, 0.4, 0.25}, Json("#20E0A0FF"), "Cube", true, &readerModel));
        Finish(readerNode,
               JsonArray{Collider(Next(), 1.6, 2.0, 1.0, 0, 1.0, 0, true),
                         Component("KeycardTriggerAction", Next(),
                                   JsonObject{{"result", ObjRef(enabler)}, {"_model", ObjRef(readerModel)}})},
               std::move(readerParts));
        JsonObject keycard = Node(Next(), "Keycard", 0, 0, -10.0);
        Finish(keycard, JsonArray{Component("SinglePowerupSpawner", Next(), JsonObject{{"_spawnType", "Keycard"}})});
        JsonObject node = Tagged(Node(id, b.name, b.x, b.y, b.z), "", b.layer);
        Finish(node,
               JsonArray{Component("ObstacleEnabler", enabler,
                                   JsonObject{{"_objectGroups", JsonArray{JsonObject{{"objects", Refs({barrierId})},
                                                                                     {"defaultState", true},
                                                                                     {"targetState", false}}}}})},
               JsonArray{Part("Post_L", {-0.95, 1.25, 0}, {0.2, 2.5, 0.3}, *b.color),
                         Part("Post_R", {0.95, 1.25, 0}, {0.2, 2.5, 0.3}, *b.color), std::move(readerNode),
                         std::move(keycard)});
        _children.push_back(std::move(node));
    }

    // The jump pad across the three lanes: its trigger hands the runner to
    // the pad, whose lift rises to its height and comes down onto the
    // roof lanes.
    void Pad() {
        const int id = Next();
        const int box = Next();
        JsonArray plates;
        for (int lane = 0; lane < LaneCount; ++lane)
            plates.push_back(Part("Plate_" + std::to_string(lane), {LaneX(lane) - LaneX(1), 0.05, 0}, {1.8, 0.1, 1.6},
                                  Json("#40D9E0FF")));
        const double end = RoofHeight / PadLiftHeight;
        JsonObject node = Tagged(Node(id, "JumpPad", LaneX(1), 0, PadZ), "JumpPad", "Obstacles");
        Finish(node,
               JsonArray{
                   Collider(box, LaneCount * LaneWidth, 4.0, 1.0, 0, 2.2, 0, true),
                   Component("JumpPad", Next(),
                             JsonObject{{"_collider", ObjRef(box)},
                                        {"_heightToJumpTo", PadLiftHeight},
                                        {"_timeForTransition", PadLiftTime},
                                        {"_gameSpeedForTransition", PadLiftSpeed},
                                        {"_transitionCurve", JsonArray{JsonArray{0, 0, 0, 4}, JsonArray{0.45, 1, 0, 0},
                                                                       JsonArray{1, Round(end), 0, 0}}},
                                        {"_endCameraTransitionAfterSeconds", 1.0}})},
               std::move(plates));
        _children.push_back(std::move(node));
    }

    // An oncoming car: the obstacle stays at its spot (where it meets the
    // runner) and moves its "Vehicle" child, which carries the collider
    // (shortened to the speed by the obstacle), the body and the headlight
    // on its front, which flashes and sounds its warning at a runner in
    // its lane.
    void Car(Box b) {
        b.tag = "ObstacleMoving";
        b.sx = 1.6, b.sy = 1.4, b.sz = 3.0, b.cy = 0.7;
        const int id = Next();
        const int vehicle = Next();
        const int box = Next();
        JsonObject vehicleNode = Node(vehicle, "Vehicle", 0, 0, 0);
        vehicleNode.insert(vehicleNode.begin() + 3, {"tag", b.tag});
        vehicleNode.insert(vehicleNode.begin() + 4, {"layer", b.layer});
        const int model = Next();
        JsonObject modelNode = Node(model, "Model", b.cx, b.cy, b.cz);
        std::get<JsonObject>(modelNode.back().second.value).emplace_back("scale", Vec(b.sx, b.sy, b.sz));
        modelNode.emplace_back("components", JsonArray{Renderer(Next(), *b.color)});
        modelNode.emplace_back("children", JsonArray{});
        vehicleNode.emplace_back("components",
                                 JsonArray{JsonObject{{"type", "BoxCollider"},
                                                      {"id", box},
                                                      {"fields", JsonObject{{"_size", Vec(b.sx, b.sy, b.sz)},
                                                                            {"_center", Vec(b.cx, b.cy, b.cz)}}}}});
        JsonObject headlight = Headlight({0, 0.8f, -1.52f});
        vehicleNode.emplace_back("children", JsonArray{std::move(modelNode), std::move(headlight)});
        JsonObject node = Node(id, b.name, b.x, b.y, b.z);
        node.insert(node.begin() + 3, {"layer", b.layer});
        node.emplace_back("components",
                          JsonArray{JsonObject{{"type", "SimpleMovingObstacle"},
                                               {"id", Next()},
                                               {"fields", JsonObject{{"_modelRoot", ObjRef(vehicle)},
                                                                     {"_speedFactor", 1.0},
                                                                     {"_scalingBoxCollider", ObjRef(box)},
                                                                     {"_audioDefinition", VehicleEngineAudio}}}}});
        node.emplace_back("children", JsonArray{std::move(vehicleNode)});
        _children.push_back(std::move(node));
        Plan(b);
    }

    // A pile of crates or a lamp post (a plain one at low quality), or
    // neither, beside the track; weights under the "levelProps" domain.
    void Props(std::size_t i) {
        const Placement& p = _c.props[i];
        const int id = Next();
        const int component = Next();
        JsonObject node = Node(id, "Props_" + std::to_string(i), p.lane == 0 ? -LaneWidth : LaneX(LaneCount), 0, p.z);
        JsonArray children;
        auto prop = [&](const char* name, double x, double sy, const char* color) {
            const int prop = Next();
            JsonObject propNode = Node(prop, name, x, sy / 2, 0);
            std::get<JsonObject>(propNode.back().second.value).emplace_back("scale", Vec(0.8, sy, 0.8));
            propNode.emplace_back("components", JsonArray{Renderer(Next(), Json(color))});
            propNode.emplace_back("children", JsonArray{});
            children.push_back(std::move(propNode));
            return prop;
        };
        const int crateA = prop("Crate_A", 0.0, 0.8, "#8C6633FF");
        const int crateB = prop("Crate_B", 0.0, 1.6, "#7A5A2EFF");
        const int lamp = prop("Lamp", 0.0, 3.0, "#C8C8D2FF");
        const int plainLamp = prop("Lamp_Plain", 0.0, 3.0, "#9696A0FF");
        JsonArray groups{JsonObject{{"_name", "Crates"}, {"_weight", 2.0}, {"_groupElements", Refs({crateA, crateB})}},
                         JsonObject{{"_name", "Lamp"},
                                    {"_weight", 1.0},
                                    {"_groupElements", Refs({lamp})},
                                    {"_differentInLowQuality", true},
                                    {"_lowQualityGroupElements", Refs({plainLamp})}}};
        node.emplace_back("components",
                          JsonArray{JsonObject{{"type", "WeightedEnableRandomObjectGroup"},
                                               {"id", component},
                                               {"fields", JsonObject{{"_domains", JsonArray{Json("levelProps")}},
                                                                     {"_groupsToPickFrom", std::move(groups)},
                                                                     {"_minGroupsToEnable", 0.0},
                                                                     {"_maxGroupsToEnable", 1.0}}}}});
        node.emplace_back("children", std::move(children));
        _children.push_back(std::move(node));
    }

    // A vehicle of the release's group parked at the kerb, facing along
    // the track.
    void Vehicle(std::size_t i) {
        const Placement& p = _c.vehicles[i];
        // The component's id is drawn before its node's (the order the
        // shipped chunks were written in).
        const int spawner = Next();
        const int id = Next();
        Child(Node(id, "Vehicle_" + std::to_string(i),
                   p.lane == 0 ? -VehicleKerbX : LaneX(LaneCount - 1) + VehicleKerbX, 0, p.z),
              JsonArray{JsonObject{{"type", "UpdateSpecificVehicleSpawner"},
                                   {"id", spawner},
                                   {"fields", JsonObject{{"_vehicleType", p.count - 1}}}}});
    }

    // An in-level ad billboard at the left kerb, from its pool.
    void Billboard(std::size_t i) {
        const int id = Next();
        const int spawner = Next();
        Child(Node(id, "AdBillboard_" + std::to_string(i), -BillboardKerbX, 0, _c.billboards[i]),
              JsonArray{
                  JsonObject{{"type", "PooledSceneObjectSpawner"},
                             {"id", spawner},
                             {"fields", JsonObject{{"_template", JsonObject{{"$asset", "Level/Art/AdBillboard"}}}}}}});
    }

    // The release's art of a type, over the middle lane.
    void ReleaseArt(std::size_t i) {
        const auto& [type, z] = _c.art[i];
        const int placement = Next();
        const int id = Next();
        Child(Node(id, "ReleaseArt_" + std::to_string(i), LaneX(1), 0, z),
              JsonArray{JsonObject{
                  {"type", "UpdateSpecificArtPlacement"}, {"id", placement}, {"fields", JsonObject{{"_type", type}}}}});
    }

    // The release's road art of a pattern across the lanes, from the
    // first lane's centre.
    void RoadArt(std::size_t i) {
        const auto& [type, z] = _c.road[i];
        const int placement = Next();
        const int id = Next();
        Child(Node(id, "RoadArt_" + std::to_string(i), LaneX(0), 0, z),
              JsonArray{JsonObject{
                  {"type", "RoadArtPlacement"}, {"id", placement}, {"fields", JsonObject{{"_type", type}}}}});
    }

    void Powerup(std::size_t i) {
        const Placement& p = _c.powerups[i];
        const int id = Next();
        const int component = Next();
        Child(Node(id, "Powerup_" + std::to_string(i), LaneX(p.lane), 0, p.z),
              JsonArray{
                  JsonObject{{"type", "WeightedPowerupSpawner"},
                             {"id", component},
                             {"fields", JsonObject{{"_spawnerData", AssetRef(*_d.worlds.at(_c.world).powerups)}}}}});
    }

    // A monitor screen off the track, its normal and hacked looks and the
    // point a thrown ball flies into, with its throw trigger across the
    // three lanes MonitorTriggerLead units before it.
    void Monitor(std::size_t i) {
        const Placement& p = _c.monitors[i];
        const int id = Next();
        const int component = Next();
        const int target = Next();
        const int normal = Next();
        const int hacked = Next();
        const double side = p.lane == 0 ? -LaneWidth : LaneX(LaneCount);
        JsonObject node = Node(id, "Monitor_" + std::to_string(i), side, 0, p.z);
        JsonObject targetNode = Node(target, "BallTarget", 0, 2.5, 0);
        Finish(targetNode, JsonArray{});
        JsonObject normalNode = Node(normal, "Normal", 0, 0, 0);
        Finish(normalNode, JsonArray{}, JsonArray{Part("Screen", {0, 2.5, 0}, {1.8, 1.2, 0.2}, Json("#203040FF"))});
        JsonObject hackedNode = Node(hacked, "Hacked", 0, 0, 0);
        hackedNode[2].second = false;
        Finish(hackedNode, JsonArray{}, JsonArray{Part("Screen", {0, 2.5, 0}, {1.8, 1.2, 0.2}, Json("#20E060FF"))});
        Finish(node,
               JsonArray{Component("HackBallMonitorTarget", component,
                                   JsonObject{{"_noColliders", true},
                                              {"_ballTarget", ObjRef(target)},
                                              {"_normal", ObjRef(normal)},
                                              {"_hacked", ObjRef(hacked)},
                                              {"_audioDefinition", Json(HackAudioDefinition)}})},
               JsonArray{Part("Stand", {0, 0.95, 0}, {0.2, 1.9, 0.2}, Json("#60606AFF")), std::move(targetNode),
                         std::move(normalNode), std::move(hackedNode)});
        _children.push_back(std::move(node));
        JsonObject trigger =
            Tagged(Node(Next(), "ThrowTrigger_" + std::to_string(i), LaneX(1), 0, p.z - MonitorTriggerLead),
                   "CharacterIgnore", "InteractableObject");
        Finish(trigger, JsonArray{Collider(Next(), LaneCount * LaneWidth, 2.0, 1.0, 0, 1.0, 0, true),
                                  Component("HackBallThrowTrigger", Next(),
                                            JsonObject{{"_target", ObjRef(component)},
                                                       {"_data", AssetRef(ThrowHackBallDataAsset)}})});
        _children.push_back(std::move(trigger));
    }

    // One spawner component on its own node per placement.
    void Spawner(const std::string& name, const Placement& p, double y, JsonObject component) {
        const int id = Next();
        component.insert(component.begin() + 1, {"id", Next()});
        Child(Node(id, name, LaneX(p.lane), y, p.z), JsonArray{std::move(component)});
    }

    void Collectables() {
        for (std::size_t i = 0; i < _c.lines.size(); ++i) {
            // Straight on, across to the target lane (the line spaces the
            // change for the runner), straight on again.
            const Placement& p = _c.lines[i];
            const double dx = LaneX(p.count) - LaneX(p.lane);
            JsonArray waypoints{Vec(0, 0, 0), Vec(0, 0, 7.6), Vec(dx, 0, 7.6), Vec(dx, 0, 15.2)};
            Spawner("CoinLine_" + std::to_string(i), p, 0,
                    JsonObject{
                        {"type", "CurrencySpawnerLine"},
                        {"fields", JsonObject{{"_lineSettings", JsonObject{{"_waypoints", std::move(waypoints)}}}}}});
        }
        for (std::size_t i = 0; i < _c.arcs.size(); ++i)
            Spawner("CoinArc_" + std::to_string(i), _c.arcs[i], 0, JsonObject{{"type", "CurrencySpawnerCurve"}});
        for (std::size_t i = 0; i < _c.rings.size(); ++i)
            Spawner(
                "CoinRing_" + std::to_string(i), _c.rings[i], 2.0,
                JsonObject{{"type", "CoinSpawnerCircle"},
                           {"fields", JsonObject{{"_rings", JsonArray{JsonObject{{"_count", 5}, {"_size", 1.0}},
                                                                      JsonObject{{"_count", 8}, {"_size", 1.8}}}}}}});
        for (std::size_t i = 0; i < _c.tokens.size(); ++i)
            Spawner("Token_" + std::to_string(i), _c.tokens[i], 0,
                    JsonObject{{"type", "CurrencySpawnerSingle"},
                               {"fields", JsonObject{{"_currencySpawnMode", "CurrentToken"}}}});
        for (std::size_t i = 0; i < _c.hammers.size(); ++i)
            Spawner("Hammer_" + std::to_string(i), _c.hammers[i], 0, JsonObject{{"type", "HammerSpawnerSingle"}});
        for (std::size_t i = 0; i < _c.boosts.size(); ++i)
            Spawner("SpeedBoost_" + std::to_string(i), _c.boosts[i], 0,
                    JsonObject{{"type", "SpeedBoostSpawnerSingle"}});
        for (std::size_t i = 0; i < _c.balls.size(); ++i)
            Spawner("HackBall_" + std::to_string(i), _c.balls[i], 0, JsonObject{{"type", "HackBallSpawnerSingle"}});
        for (std::size_t i = 0; i < _c.monitors.size(); ++i)
            Monitor(i);
        for (std::size_t i = 0; i < _c.getaways.size(); ++i)
            Spawner("GetawayDrone_" + std::to_string(i), _c.getaways[i], 0,
                    JsonObject{{"type", "GetAwayDronePickupSpawner"},
                               {"fields", JsonObject{{"_withVisibleArrows", true},
                                                     {"_threeLanesWide", _c.getaways[i].count == LaneCount},
                                                     {"_getAwayDroneID", _c.name + "_" + std::to_string(i)}}}});
    }

    const Description& _d;
    const ChunkSpec& _c;
    int _lastId = 0;
    JsonArray _children;
    std::vector<Vellgate::Level::ChunkPassability::Footprint> _footprints;
};

// The catalogue sits beside the generation data.
std::string CataloguePath(const Description& d) {
    return (fs::path(d.output).parent_path() / "ChunkCatalogue").generic_string();
}

Json GenerationData(const Description& d) {
    JsonArray unlocks;
    for (const auto& [world, zones] : d.unlocks)
        unlocks.push_back(JsonObject{{"world", world}, {"zones", zones}});
    JsonArray rule, selected, intro, resume, padding, milestone, powerupTutorials;
    for (const ChunkSpec& c : d.chunks) {
        Json ref = AssetRef(std::string(ChunkFolder) + "/" + c.name);
        switch (c.list) {
        case List::Rule:
            rule.push_back(ref);
            selected.push_back(1);
            break;
        case List::Padding:
            padding.push_back(ref);
            break;
        case List::Resume:
            resume.push_back(ref);
            break;
        case List::Intro:
            intro.push_back(ref);
            break;
        case List::Milestone:
            milestone.push_back(ref);
            break;
        case List::Tutorial:
            break;
        case List::Track:
            break;
        }
    }
    JsonObject templates{{"_levelChunkPoolAllocationCount", d.poolCount},
                         {"_levelChunkList", JsonObject{{"_levelChunks", rule}, {"_chunksSelectedForUse", selected}}},
                         {"_introChunkTemplates", intro},
                         {"_resumeChunkTemplates", resume},
                         {"_paddingChunkTemplates", padding},
                         {"_chunkCatalogue", AssetRef(CataloguePath(d))}};
    for (const TutorialSpec& t : d.tutorials)
        if (t.powerup) powerupTutorials.push_back(AssetRef(t.asset));
    if (!milestone.empty()) templates.emplace_back("_milestoneChunkTemplates", milestone);
    if (!powerupTutorials.empty()) templates.emplace_back("_powerupTutorialDataList", powerupTutorials);
    return JsonObject{{"type", "NormalRunLevelGenerationData"},
                      {"fields", JsonObject{{"_initialAreaUnlocks", unlocks},
                                            {"_levelGenerationSettingsData", AssetRef(d.settings)},
                                            {"_levelChunkTemplatesData", templates}}}};
}

Json TutorialAsset(const TutorialSpec& t) {
    JsonArray chunks;
    for (const std::string& name : t.chunks)
        chunks.push_back(AssetRef(std::string(ChunkFolder) + "/" + name));
    JsonObject fields{{"_levelChunks", chunks}};
    if (t.powerup) {
        fields.emplace_back("_powerup", *t.powerup);
        return JsonObject{{"type", "PowerupTutorialData"}, {"fields", fields}};
    }
    fields.emplace_back("_tutorialKey", *t.key);
    if (t.scoreFactor) fields.emplace_back("_tutorialScoreFactor", *t.scoreFactor);
    return JsonObject{{"type", "TutorialData"}, {"fields", fields}};
}

// One template's description; fields at their defaults are left out.
Json DescriptionJson(const Vellgate::Level::Generation::LevelChunkDescription& c) {
    using namespace Vellgate::Level::Generation;
    const LevelChunkDescription defaults;
    JsonObject o{{"name", c.name},
                 {"world", Vellgate::Level::LevelWorldName(c.world)},
                 {"zones", LevelZoneText(c.zones)},
                 {"difficulty", LevelChunkDifficultyText(c.difficulty)}};
    if (c.allowedZoneSections != defaults.allowedZoneSections)
        o.emplace_back("allowedZoneSections", LevelZoneSectionText(c.allowedZoneSections));
    if (c.transitionType != defaults.transitionType)
        o.emplace_back("transitionType", LevelChunkTransitionTypeText(c.transitionType));
    JsonArray exits;
    for (Vellgate::Level::LevelWorld world : c.exitWorlds)
        exits.push_back(Vellgate::Level::LevelWorldName(world));
    o.emplace_back("exitWorlds", exits);
    o.emplace_back("length", static_cast<double>(c.length));
    if (!(c.requiredRunSpeed == defaults.requiredRunSpeed))
        o.emplace_back("requiredRunSpeed", JsonObject{{"_minimum", static_cast<double>(c.requiredRunSpeed.minimum())},
                                                      {"_maximum", static_cast<double>(c.requiredRunSpeed.maximum())}});
    if (c.analyticsTag) o.emplace_back("analyticsTag", *c.analyticsTag);
    return o;
}

// Builds every template the description makes, as the game would, from
// the files under root, and describes each.
Json Catalogue(const fs::path& root, const Description& d) {
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    Engine::AssetDatabase database(root);
    Vellgate::App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    JsonObject chunks;
    std::set<std::string> paths;
    for (const ChunkSpec& c : d.chunks)
        paths.insert(std::string(ChunkFolder) + "/" + c.name);
    for (const std::string& path : paths) {
        const Vellgate::Level::LevelChunk* chunk =
            Vellgate::Level::LevelChunkTemplateCheck::LoadChecked(database, path);
        chunks.emplace_back(path, DescriptionJson(Vellgate::Level::Generation::LevelChunkDescription::Of(*chunk)));
    }
    database.UnloadTemplates();
    return JsonObject{{"type", "LevelChunkCatalogue"}, {"fields", JsonObject{{"chunks", chunks}}}};
}

// ---- files ----

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Usage() {
    std::fprintf(stderr, "usage: vellgate-chunk-templates [content-dir] [--description file] [--check]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::optional<fs::path> root;
    std::optional<fs::path> descriptionFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--description" && i + 1 < argc) descriptionFile = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && !root) root = fs::path(arg);
        else return Usage();
    }
    if (!root) root = Engine::AssetDatabase::FindDefaultRoot();
    if (!root || !fs::is_directory(*root)) {
        std::fprintf(stderr, "vellgate-chunk-templates: no content folder found (give one)\n");
        return 2;
    }
    try {
        const Description d = Parse(descriptionFile.value_or(*root / DescriptionPath));
        std::map<fs::path, std::string> files;
        for (const ChunkSpec& c : d.chunks) {
            TemplateBuilder builder(d, c);
            files[*root / ChunkFolder / (c.name + ".json")] = ToText(builder.Build());
            // A chunk the runner cannot get through is refused before
            // anything is written.
            const auto blocked = Vellgate::Level::ChunkPassability::FirstImpassableZ(builder.footprints(),
                                                                                     static_cast<float>(c.length), {});
            if (blocked)
                throw DescriptionError(descriptionFile.value_or(*root / DescriptionPath).string() + ":" +
                                       std::to_string(c.line) + ": chunk " + c.name +
                                       " leaves no passable route at z " + Number(*blocked));
        }
        files[*root / (d.output + ".json")] = ToText(GenerationData(d));
        for (const TutorialSpec& t : d.tutorials)
            files[*root / (t.asset + ".json")] = ToText(TutorialAsset(t));

        std::vector<fs::path> stale;
        for (const auto& entry : fs::directory_iterator(*root / ChunkFolder))
            if (entry.is_regular_file() && entry.path().extension() == ".json" && !files.count(entry.path()))
                stale.push_back(entry.path());
        std::sort(stale.begin(), stale.end());

        int problems = 0;
        int written = 0;
        auto compareOrWrite = [&](const fs::path& path, const std::string& text) {
            const std::optional<std::string> current = ReadFile(path);
            if (current == text) return;
            if (check) {
                std::fprintf(stderr, "%s: %s\n", path.string().c_str(), current ? "out of date" : "missing");
                ++problems;
                return;
            }
            fs::create_directories(path.parent_path());
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
            ++written;
        };
        for (const auto& [path, text] : files)
            compareOrWrite(path, text);
        // The catalogue describes the templates as written: made from the
        // files once they are the description's.
        if (problems == 0) {
            const fs::path catalogue = *root / (CataloguePath(d) + ".json");
            compareOrWrite(catalogue, ToText(Catalogue(*root, d)));
            files[catalogue] = std::string();
        }
        for (const fs::path& path : stale) {
            if (check) {
                std::fprintf(stderr, "%s: not made by the description\n", path.string().c_str());
                ++problems;
            } else {
                fs::remove(path);
            }
        }
        if (check && problems) {
            std::fprintf(stderr,
                         "vellgate-chunk-templates: %d file(s) do not match the description; run "
                         "vellgate-chunk-templates to rewrite them\n",
                         problems);
            return 1;
        }
        std::printf("vellgate-chunk-templates: %zu file(s) %s, %d written, %zu removed\n", files.size(),
                    check ? "match" : "made", written, check ? std::size_t{0} : stale.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellgate-chunk-templates: %s\n", error.what());
        return 2;
    }
}
