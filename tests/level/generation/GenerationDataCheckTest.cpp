/*
 * Builds small generation data sets as JSON in the temp folder, loads them through a real asset
 * database and compares what the data check, the catalogue check and the chunk spawner report with
 * what each set should give. A test describes its data as Chunk and Fixture values, Write turns
 * them into files and returns the folder, and GenerationData opens that folder with the game's
 * types registered. The last two tests point the same loader at the game's own content instead, so
 * editing that content can make them fail.
 */
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/LevelChunkCatalogueCheck.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalRunChunkSpawner.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "level/generation/NormalRunLevelGenerationDataCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
namespace fs = std::filesystem;

// A one-lane chunk 40 long whose exit leads to `to` (its own world when empty).
struct Chunk {
    // The tests fill these fields by position, so their order matters: name, world, zones,
    // sections, exit world.
    std::string name;
    std::string world = "Main";
    std::string zones = "Zone1, Zone2";
    std::string sections = "Start, Middle, End";
    std::string to = "";
};

// The "$obj" references point at id 3, the Lane child, which serves as level path, entry path and
// exit path alike. Its line runs from z 0 to z 40, which is where the length of 40 comes from; a
// change there must be matched by the default length in Entry and by the lengths the tests expect.
std::string TemplateJson(const Chunk& c) {
    const std::string to = c.to.empty() ? c.world : c.to;
    return R"({"type": "Template", "root": {"id": 1, "name": ")" + c.name +
           R"(", "active": true, "components": [{"type": "LevelChunk", "id": 2, "fields": {"_analyticsTag": {"$asset": "Level/Chunks/Tag"}, "_world": ")" +
           c.world + R"(", "_zones": ")" + c.zones + R"(", "_allowedZoneSections": ")" + c.sections +
           R"(", "_levelPaths": [{"$obj": 3}], "_entryPaths": [{"$obj": 3}], "_exitConfigs": [{"_paths": [{"$obj": 3}],
           "_world": ")" +
           to +
           R"("}]}}], "children": [{"id": 3, "name": "Lane", "active": true, "components": [{"type": "LinePath",
           "id": 4, "fields": {"points": [{"localPosition": [0, 0, 0]}, {"localPosition": [0, 0, 40]}]}}],
           "children": []}]}})";
}

// Also filled by position. Chunks in rule go into the level chunk list and those in padding into
// the padding list; a chunk's template file is written for either.
struct Fixture {
    std::vector<std::string> enabledWorlds{"Main", "Rooftops"};
    std::vector<Chunk> rule;
    std::vector<Chunk> padding;
    // The chunk catalogue's entries ("path": {...}, ...); none without.
    std::string catalogue{};
};

// A catalogue entry as the chunk tool writes it for a Chunk of the fixture.
std::string Entry(const Chunk& c, int length = 40) {
    // World, zones, sections and exit world repeat what TemplateJson writes, so the entry agrees
    // with its template unless a test passes another length.
    return R"("Level/Chunks/)" + c.name + R"(": {"name": ")" + c.name + R"(", "world": ")" + c.world +
           R"(", "zones": ")" + c.zones + R"(", "allowedZoneSections": ")" + c.sections + R"(", "exitWorlds": [")" +
           (c.to.empty() ? c.world : c.to) + R"("], "length": )" + std::to_string(length) +
           R"(, "analyticsTag": "Straight"})";
}

// Settings: Main with Zone1 and Zone2, Rooftops with Zone1.
fs::path Write(const std::string& name, const Fixture& f) {
    // Each caller needs its own name, because the folder is wiped first so that files from an
    // earlier run cannot be picked up.
    const fs::path root = fs::temp_directory_path() / "vellgate-generation-check" / name;
    fs::remove_all(root);
    fs::create_directories(root / "Level/Chunks");
    fs::create_directories(root / "Level/Generation");
    // Each file is written through a temporary stream that closes at the end of its statement, so
    // the contents are on disk before the folder is opened as a database.
    std::ofstream(root / "Level/Chunks/Tag.json")
        << R"({"type": "LevelChunkAnalyticsTag", "fields": {"_tag": "Straight"}})";
    std::string worlds;
    for (const std::string& w : f.enabledWorlds)
        worlds += (worlds.empty() ? "\"" : ", \"") + w + "\"";
    std::ofstream(root / "Level/Generation/Settings.json") << R"({"type": "LevelGenerationSettingsData", "fields": {
        "_enabledWorlds": [)" + worlds + R"(],
        "_worldZonesAndLengths": [
          {"_world": "Main", "_zoneLengths": [
            {"_zone": "Zone1", "_length": {"_minimum": 100, "_maximum": 100}},
            {"_zone": "Zone2", "_length": {"_minimum": 100, "_maximum": 100}}]},
          {"_world": "Rooftops", "_zoneLengths": [
            {"_zone": "Zone1", "_length": {"_minimum": 100, "_maximum": 100}}]}]}})";
    // Does two jobs: writes one template file per chunk and returns the references to them, joined
    // by commas. It must run for both lists before Data.json is put together from the returned
    // strings.
    auto list = [&](const std::vector<Chunk>& chunks) {
        std::string refs;
        for (const Chunk& c : chunks) {
            std::ofstream(root / "Level/Chunks" / (c.name + ".json")) << TemplateJson(c);
            refs += (refs.empty() ? "" : ", ") + std::string(R"({"$asset": "Level/Chunks/)") + c.name + "\"}";
        }
        return refs;
    };
    const std::string rule = list(f.rule);
    const std::string padding = list(f.padding);
    // One flag per rule chunk, parallel to _levelChunks, so every one is selected: three chunks
    // give "1, 1, 1".
    std::string selected;
    for (std::size_t i = 0; i < f.rule.size(); ++i)
        selected += i ? ", 1" : "1";
    // Starts with a comma because it is spliced in right after the padding array; left empty, the
    // data has no _chunkCatalogue field at all.
    std::string catalogue;
    if (!f.catalogue.empty()) {
        std::ofstream(root / "Level/Generation/Catalogue.json")
            << R"({"type": "LevelChunkCatalogue", "fields": {"chunks": {)" + f.catalogue + "}}}";
        catalogue = R"(, "_chunkCatalogue": {"$asset": "Level/Generation/Catalogue"})";
    }
    std::ofstream(root / "Level/Generation/Data.json") << R"({"type": "NormalRunLevelGenerationData", "fields": {
        "_levelGenerationSettingsData": {"$asset": "Level/Generation/Settings"},
        "_levelChunkTemplatesData": {
          "_levelChunkList": {"_levelChunks": [)" + rule + R"(], "_chunksSelectedForUse": [)" +
                                                              selected + R"(]},
          "_paddingChunkTemplates": [)" + padding + "]" + catalogue +
                                                              "}}}";
    return root;
}

// Member order carries the lifetime: the database is built with a pointer to the registry, so it
// comes after it and is destroyed before it, and the runtime outlives both. The types are
// registered in the constructor body, ahead of any Load. Templates are unloaded in the destructor
// body, while all three members still exist.
class GenerationData {
public:
    explicit GenerationData(const fs::path& root)
        : runtime(std::make_unique<Engine::HeadlessClock>()), database(root, &registry) {
        // The game's own registration: chunks place components of every
        // layer (the tutorial's triggers are the run's).
        Vellgate::App::Root::RegisterGameTypes(registry, database.components());
    }
    ~GenerationData() { database.UnloadTemplates(); }

    std::vector<std::string> Problems() {
        return NormalRunLevelGenerationDataCheck::Problems(
            *database.Load<NormalRunLevelGenerationData>("Level/Generation/Data"));
    }

    Engine::Runtime runtime;
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database;
};

// The defaults make a Main chunk cover both zones and all three sections, which is all that the
// settings from Write ask of Main. The Rooftops chunks name Zone1 alone, since that is the one
// zone the settings give that world. Together the four form the smallest complete set, and the
// cases below each take something away from it.
const Chunk MainRule{"MainRule"};
const Chunk MainPadding{"MainPadding"};
const Chunk RoofRule{"RoofRule", "Rooftops", "Zone1"};
const Chunk RoofPadding{"RoofPadding", "Rooftops", "Zone1"};

// The problems are compared as whole lists, so their order counts too: by zone, then by section
// from Start to End. Rule and padding chunks are judged separately. In "zone without decks"
// MainPadding still covers Zone2, so just the three section messages are expected and none about
// padding.
TEST(GenerationDataCheckTest, EveryWorldAndZoneInUseNeedsDecksInEachSectionAndPadding) {
    struct Case {
        const char* name;
        Fixture fixture;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {"complete", {{"Main", "Rooftops"}, {MainRule, RoofRule}, {MainPadding, RoofPadding}}, {}},
        {"zone without decks",
         {{"Main", "Rooftops"}, {{"MainRule", "Main", "Zone1"}, RoofRule}, {MainPadding, RoofPadding}},
         {"World Main zone Zone2 has no chunk decks for section Start!",
          "World Main zone Zone2 has no chunk decks for section Middle!",
          "World Main zone Zone2 has no chunk decks for section End!"}},
        {"zone without padding",
         {{"Main", "Rooftops"}, {MainRule, RoofRule}, {{"MainPadding", "Main", "Zone1"}, RoofPadding}},
         {"World Main zone Zone2 has no padding chunks!"}},
        {"section without decks",
         {{"Main", "Rooftops"},
          {{"MainRule", "Main", "Zone1, Zone2", "Start, Middle"}, RoofRule},
          {MainPadding, RoofPadding}},
         {"World Main zone Zone1 has no chunk decks for section End!",
          "World Main zone Zone2 has no chunk decks for section End!"}},
        // A transition chunk is filed in its own deck; the rules still need
        // ordinary chunks to fill the zone.
        {"only a transition",
         {{"Main", "Rooftops"},
          {MainRule, {"RoofToMain", "Rooftops", "Zone1", "Start, Middle, End", "Main"}},
          {MainPadding, RoofPadding}},
         {"World Rooftops zone Zone1 has no chunk decks for section Start!",
          "World Rooftops zone Zone1 has no chunk decks for section Middle!",
          "World Rooftops zone Zone1 has no chunk decks for section End!"}},
        // A disabled world is never generated, so it needs nothing.
        {"disabled world", {{"Main"}, {MainRule}, {MainPadding}}, {}},
        // A chunk whose exit leads into a disabled world is not filed, as in a run.
        {"exit into a disabled world",
         {{"Main"}, {{"MainToRoof", "Main", "Zone1, Zone2", "Start, Middle, End", "Rooftops"}}, {MainPadding}},
         {"World Main zone Zone1 has no chunk decks for section Start!",
          "World Main zone Zone1 has no chunk decks for section Middle!",
          "World Main zone Zone1 has no chunk decks for section End!",
          "World Main zone Zone2 has no chunk decks for section Start!",
          "World Main zone Zone2 has no chunk decks for section Middle!",
          "World Main zone Zone2 has no chunk decks for section End!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = c.name;
        // The case name doubles as the folder name, with spaces replaced: "zone without decks" is
        // written to "zone-without-decks".
        for (char& ch : folder)
            if (ch == ' ') ch = '-';
        // Built anew in each pass, so no template or loaded asset carries over from one case to
        // the next.
        GenerationData data(Write(folder, c.fixture));
        EXPECT_EQ(data.Problems(), c.problems);
    }
}

TEST(GenerationDataCheckTest, BrokenDataIsRefusedAtLoadNamingItsFileWorldAndZone) {
    // Main is complete here, while Rooftops is enabled with neither a rule chunk nor a padding
    // chunk, so both kinds of message are due for its Zone1.
    GenerationData data(Write("refused", {{"Main", "Rooftops"}, {MainRule}, {MainPadding}}));
    try {
        // Expected to throw. If it returns, FAIL ends the test at once, before the checks on Run.
        NormalRunLevelGenerationDataCheck::LoadChecked(data.database, "Level/Generation/Data");
        FAIL() << "broken generation data was accepted";
    } catch (const Engine::InvalidDataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Data.json: generation data is refused:"), std::string::npos) << message;
        EXPECT_NE(message.find("World Rooftops zone Zone1 has no chunk decks for section Start!"), std::string::npos);
        EXPECT_NE(message.find("World Rooftops zone Zone1 has no padding chunks!"), std::string::npos);
    }
    // Run reports the same data without throwing. Rooftops lacks three sections and its padding,
    // yet one entry is expected, so the messages for a data file are gathered in a single problem.
    const auto problems = NormalRunLevelGenerationDataCheck::Run(data.database);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].file.find("Level/Generation/Data.json"), std::string::npos);
}

// With a catalogue the decks, the check and the spawner's pools cost no
// template until a chunk is placed; the template is built (and checked)
// then, and MakeAllPools builds the rest.
TEST(GenerationDataCheckTest, TheCatalogueLetsTheDecksAndPoolsWaitForTheFirstPlacement) {
    Fixture fixture{{"Main", "Rooftops"}, {MainRule, RoofRule}, {MainPadding, RoofPadding}};
    fixture.catalogue =
        Entry(MainRule) + ", " + Entry(RoofRule) + ", " + Entry(MainPadding) + ", " + Entry(RoofPadding);
    GenerationData data(Write("catalogued", fixture));
    // Asks the database whether a template has been built without loading it, which would spoil
    // what is being measured.
    auto built = [&](const Chunk& c) { return data.database.IsTemplateBuilt("Level/Chunks/" + c.name); };
    // Problems runs first on purpose: the next line then shows that the check itself built none of
    // the four templates.
    EXPECT_TRUE(data.Problems().empty());
    EXPECT_FALSE(built(MainRule) || built(RoofRule) || built(MainPadding) || built(RoofPadding));

    auto asset = data.database.Load<NormalRunLevelGenerationData>("Level/Generation/Data");
    // The dictionaries and chunk lists are built on local copies. The provider and spawner receive
    // pointers to these locals, so the locals are declared first and outlive both, and each is
    // prepared before the DoInit of the object that uses it.
    LevelGenerationSettingsData settings = *asset->levelGenerationSettingsData();
    settings.BuildDictionaries();
    NormalRunLevelChunkTemplatesData templates = asset->levelChunkTemplateData();
    templates.BuildEnabledChunkLists();
    NormalRunLevelChunkDataProvider provider(&templates, &settings);
    provider.DoInit();
    NormalRunChunkSpawner spawner(&templates, &provider, nullptr, &settings, nullptr);
    spawner.DoInit();
    // Four pools are pending, one for each of the two rule and two padding templates.
    EXPECT_EQ(spawner.pendingPoolCount(), 4u);
    EXPECT_TRUE(spawner.levelChunkPools().empty());
    // This length comes from the catalogue entry: MainRule's template is still not built further
    // down, after another chunk has been placed.
    EXPECT_EQ(provider.levelChunkDataByChunkName().at("MainRule")->length(), 40.0f);

    // Placed after a turn, the chunk is as long as its template: the
    // generator adds this length to where the next chunk starts.
    ForcedChunkSelectionParameters forced("RoofRule", LevelWorld::Rooftops, LevelZone::Zone1, LevelZoneSection::Start);
    // The direction is a turn of 45 degrees. A length measured along the world z axis would shrink
    // to about 28.3 (40 times 0.707), so the check for 40 below shows that the turn does not
    // affect it.
    LevelChunk* placed = spawner.CreateChunk(nullptr, Engine::Vector3(30.0f, 0.0f, -440.0f),
                                             glm::normalize(Engine::Vector3(1.0f, 0.0f, 1.0f)), forced);
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->length(), 40.0f);
    EXPECT_TRUE(built(RoofRule));
    EXPECT_FALSE(built(MainRule));
    // Placing RoofRule used up one pending pool of the four; the other three wait until
    // MakeAllPools.
    EXPECT_EQ(spawner.pendingPoolCount(), 3u);
    spawner.MakeAllPools();
    EXPECT_EQ(spawner.pendingPoolCount(), 0u);
    EXPECT_EQ(spawner.levelChunkPools().size(), 4u);
    EXPECT_TRUE(built(MainRule) && built(MainPadding) && built(RoofPadding));
}

TEST(GenerationDataCheckTest, TheCatalogueCheckNamesEachWrongEntryAndEachListedTemplateItLacks) {
    Fixture fixture{{"Main", "Rooftops"}, {MainRule, RoofRule}, {MainPadding, RoofPadding}};
    // Holds two mistakes: MainRule is entered with length 30 although its template is 40 long, and
    // RoofPadding has no entry. The other two entries are right and must bring no message.
    fixture.catalogue = Entry(MainRule, 30) + ", " + Entry(RoofRule) + ", " + Entry(MainPadding);
    GenerationData data(Write("miscatalogued", fixture));
    const auto problems = LevelChunkCatalogueCheck::Run(data.database);
    std::vector<std::string> messages;
    // Cuts off everything through ".json: ", which is seven characters long, so the comparison
    // does not depend on the file named in front.
    for (const auto& problem : problems)
        messages.push_back(problem.message.substr(problem.message.find(".json: ") + 7));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"entry 'Level/Chunks/MainRule' says length 30, the template 40",
                                        "chunk template 'Level/Chunks/RoofPadding' is in no chunk catalogue"}));
}

// Needs neither database nor runtime, as the data is default-constructed. The missing settings
// must be the sole message, with no complaints about worlds or zones after it.
TEST(GenerationDataCheckTest, DataWithoutSettingsIsRefused) {
    NormalRunLevelGenerationData data;
    EXPECT_EQ(NormalRunLevelGenerationDataCheck::Problems(data),
              std::vector<std::string>{NormalRunLevelGenerationDataCheck::MissingSettingsMessage});
}

// DataPaths must return exactly this one path, so adding a second generation data asset to the
// content means updating this list.
TEST(GenerationDataCheckTest, TheGamesGenerationDataIsFoundAndPasses) {
    GenerationData data(TestSupport::ContentRoot());
    EXPECT_EQ(NormalRunLevelGenerationDataCheck::DataPaths(data.database),
              std::vector<std::string>{"Level/Generation/NormalRunLevelGenerationData"});
    EXPECT_TRUE(NormalRunLevelGenerationDataCheck::Run(data.database).empty());
}

// A chunk in use cannot be drawn again while it is live (about 250 units
// ahead and two chunks behind), so each deck the rules draw from holds
// several chunks; transitions, padding, resume and intro chunks exist for
// every world that needs them.
TEST(GenerationDataCheckTest, TheGamesDecksHoldSeveralChunksForEveryKeyInUse) {
    GenerationData data(TestSupport::ContentRoot());
    auto loaded = data.database.Load<NormalRunLevelGenerationData>("Level/Generation/NormalRunLevelGenerationData");
    LevelGenerationSettingsData settings = *loaded->levelGenerationSettingsData();
    settings.BuildDictionaries();
    NormalRunLevelChunkTemplatesData templates = loaded->levelChunkTemplateData();
    templates.BuildEnabledChunkLists();
    NormalRunLevelChunkDataProvider provider(&templates, &settings);
    provider.DoInit();

    // Pairs each transition with the world it starts from. The world loop below covers enabled
    // worlds, so a transition out of a disabled world is not asked for.
    const std::vector<std::pair<LevelChunkTransitionType, LevelWorld>> transitions{
        {LevelChunkTransitionType::MainToRoof, LevelWorld::Main},
        {LevelChunkTransitionType::MainToUnder, LevelWorld::Main},
        {LevelChunkTransitionType::RoofToMain, LevelWorld::Rooftops},
        {LevelChunkTransitionType::UnderToMain, LevelWorld::Underground}};
    // With no difficulties the deck loop below would have nothing to check and would pass
    // silently.
    ASSERT_FALSE(settings.chunkDifficulties().empty());
    for (LevelWorld world : settings.enabledWorlds()) {
        const LevelZone zones = settings.enabledZonesByWorlds().at(world);
        // Walks the zone flags one bit at a time, from 1 to 128. With a mask of 3, bits 1 and 2
        // are checked and the rest skipped. A zone flag above 128 would go unchecked until this
        // bound is raised.
        for (std::uint32_t bit = 1; bit <= 128; bit <<= 1) {
            const auto zone = static_cast<LevelZone>(bit);
            if ((zones & zone) == LevelZone::None) continue;
            SCOPED_TRACE(LevelWorldName(world) + " zone bit " + std::to_string(bit));
            for (LevelZoneSection section :
                 {LevelZoneSection::Start, LevelZoneSection::Middle, LevelZoneSection::End}) {
                auto& decks = provider.GetLevelChunksByDifficulty(world, zone, section);
                for (LevelChunkDifficulty difficulty : settings.chunkDifficulties()) {
                    // Stops the test when a difficulty has no deck, before the lookup on the next
                    // line relies on it.
                    ASSERT_TRUE(decks.contains(difficulty)) << static_cast<int>(difficulty);
                    EXPECT_GE(decks.at(difficulty).GetDataSet(LevelChunkTransitionType::None).count(), 5);
                }
                // Sits inside the section loop, so each transition needs two chunks in every
                // section of every enabled zone of its starting world. They are counted in the
                // Easy deck alone, unlike the ordinary chunks above, which need five per
                // difficulty.
                for (const auto& [type, from] : transitions) {
                    if (from != world) continue;
                    EXPECT_GE(decks.at(LevelChunkDifficulty::Easy).GetDataSet(type).count(), 2)
                        << static_cast<int>(type);
                }
            }
            // Padding is looked up by world and zone, without section or difficulty, so it is
            // checked once per zone. The null check must come before the count is read.
            ASSERT_NE(provider.GetPaddingChunks(world, zone), nullptr);
            EXPECT_GE(provider.GetPaddingChunks(world, zone)->count(), 2);
        }
        // Resume chunks are matched by world alone, so one per enabled world is enough, whatever
        // its zones.
        const auto& resume = provider.resumeChunkData();
        EXPECT_TRUE(std::any_of(resume.begin(), resume.end(), [&](auto* d) { return d->world() == world; }))
            << LevelWorldName(world) << " has no resume chunk";
    }
    // Exactly one intro chunk is allowed, not at least one; the size is asserted first because the
    // next line reads element 0.
    ASSERT_EQ(provider.introChunkData().size(), 1u);
    EXPECT_EQ(provider.introChunkData()[0]->world(), LevelWorld::Main);
}

} // namespace
