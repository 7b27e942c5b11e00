// Data assets whose numbers the game counts with are checked when they
// load, so broken ones stop at the content check and at start-up with the
// file and the field, instead of stalling a run or refusing every start:
// a milestone interval of 0, a negative run cost, a daily-goal set with
// fewer goals than reward slots, a cost ability that would make missions
// free, a room without its starting level, a balance snapshot without its
// currency kinds, a hack-ball score table that leaves the arrow's farthest
// offset without a row. Each refusal comes once, from the load;
// the shipped assets pass.
#include "StartupHarness.h"
#include "TestTempFolder.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/EnergyData.h"
#include "economy/PlayerCurrencySnapshotAnalyticsData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Errors.h"
#include "hideout/MissionRoomData.h"
#include "onboarding/celebrations/CelebrationContentCheck.h"
#include "run/HackBallGameModePayload.h"
#include "run/milestones/MilestoneData.h"
#include "ui/presentation/TemplateTransformSetup.h"
#include "ui/presentation/assignees/CrewModelTemplateCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

struct BadAsset {
    const char* name;
    const char* path;
    const char* json;
    // The asset's type is fixed in the function, so rows for different types fit in one table.
    std::function<void(Engine::AssetDatabase&, const std::string&)> load;
    const char* problem;
};

// Turns a type argument into a plain function that BadAsset::load can hold. The loaded asset is
// dropped, because the callers care only whether the load throws.
template <class T>
void LoadAs(Engine::AssetDatabase& database, const std::string& path) {
    (void)database.Load<T>(path);
}

// Creates the parent folders first, since an ofstream does not make them. The stream is a
// temporary that closes at the end of its statement, so the text is on disk before a database is
// opened over the folder.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The files the bad assets refer to, as small as they can be.
void WriteNeighbours(const std::filesystem::path& root) {
    Write(root / "Table.json", R"({"type": "BudgetedLootTable", "fields": {}})");
    // Three files with the same content, so a store can list two or three different goals and
    // exclude one of them by name.
    Write(root / "Goal.json", R"({"type": "OpenGameObjectiveFactory", "fields": {"_requiredProgress": 1}})");
    Write(root / "Goal2.json", R"({"type": "OpenGameObjectiveFactory", "fields": {"_requiredProgress": 1}})");
    Write(root / "Goal3.json", R"({"type": "OpenGameObjectiveFactory", "fields": {"_requiredProgress": 1}})");
    Write(root / "Cheaper.json", R"({"type": "CheaperMissionsAbility", "fields": {}})");
    // The three empty slots are the "3 reward slots" that the goal rows' messages count against.
    Write(root / "Slots.json", R"({"type": "DailyGoalsRewardParameters", "fields": {"_slots": [{}, {}, {}]}})");
    Write(root / "Coins.json", R"({"type": "CoinParameters", "fields": {}})");
    Write(root / "Chunk.json", R"({"type": "Template", "root": {"id": 1, "name": "Chunk", "active": true,
        "transform": {"position": [0, 0, 0]}, "components": [], "children": []}})");
    Write(root / "Level.json", R"({"type": "LevelData", "fields": {}})");
    // The hack-ball row refers to this list and to Level. Both have to load without a complaint,
    // or the row would report something other than its score table.
    Write(root / "Chunks.json", R"({"type": "LevelChunkTemplatesData", "fields": {"_levelChunkList": {
        "_levelChunks": [{"$asset": "Chunk"}], "_chunksSelectedForUse": [1]}}})");
}

// Each row is tried in two ways: the content check over the whole folder must report exactly one
// problem, and a direct load from a second database must throw with the same text.
TEST(DataAssetChecks, BrokenNumbersAreRefusedAtLoadAndByTheContentCheckNamingFileAndField) {
    // Several rows sit right on a limit. A first milestone of 1000 with an interval of 1000 fails
    // because it must be smaller; an interval of 0 breaks two rules, and one message joins both
    // with a semicolon. Three goals less one day-one exclusion leave 2 for 3 slots. Of the
    // efficiencies 0.5 and 1.0 only index 1 is refused. A last score row of 199.5 stops just short
    // of 200.
    const std::vector<BadAsset> rows = {
        {"a milestone interval of 0", "Milestones",
         R"({"type": "MilestoneData", "fields": {"_firstMilestoneDistance": 0, "_milestoneInterval": 0,
             "_basicMilestoneLootTable": {"$asset": "Table"}}})",
         LoadAs<Run::Milestones::MilestoneData>,
         "Milestones.json: _milestoneInterval: must be greater than 0; _firstMilestoneDistance: must be smaller than "
         "_milestoneInterval"},
        {"a first milestone past the interval", "Milestones",
         R"({"type": "MilestoneData", "fields": {"_firstMilestoneDistance": 1000, "_milestoneInterval": 1000,
             "_basicMilestoneLootTable": {"$asset": "Table"}}})",
         LoadAs<Run::Milestones::MilestoneData>,
         "Milestones.json: _firstMilestoneDistance: must be smaller than _milestoneInterval"},
        {"a negative run cost", "Energy", R"({"type": "EnergyData", "fields": {"_costPerRun": -3}})",
         LoadAs<Economy::EnergyData>, "Energy.json: _costPerRun: must not be negative (it is -3)"},
        {"a regeneration cycle of no time", "Energy", R"({"type": "EnergyData", "fields": {"_regenerateTime": 0}})",
         LoadAs<Economy::EnergyData>, "Energy.json: _regenerateTime: must be at least 1 minute (it is 0)"},
        {"fewer goals than reward slots", "Store",
         R"({"type": "DailyGoalsParameterStore", "fields": {"_rewardParameters": {"$asset": "Slots"},
             "_objectiveParameters": [{"$asset": "Goal"}, {"$asset": "Goal2"}]}})",
         LoadAs<Economy::DailyGoalsParameterStore>,
         "Store.json: _objectiveParameters: holds 2 goals for the first day (without _dayOneExcludes) for 3 reward "
         "slots; every slot needs a goal"},
        {"a day-one exclusion that leaves a slot without a goal", "Store",
         R"({"type": "DailyGoalsParameterStore", "fields": {"_rewardParameters": {"$asset": "Slots"},
             "_objectiveParameters": [{"$asset": "Goal"}, {"$asset": "Goal2"}, {"$asset": "Goal3"}],
             "_dayOneExcludes": [{"$asset": "Goal"}]}})",
         LoadAs<Economy::DailyGoalsParameterStore>,
         "Store.json: _objectiveParameters: holds 2 goals for the first day"},
        {"a cost ability that would make missions free", "Cheap",
         R"({"type": "EffectiveAbilityParameters", "fields": {"_ability": {"$asset": "Cheaper"},
             "_efficiencies": [0.5, 1.0]}})",
         LoadAs<Crew::Abilities::EffectiveAbilityParameters>,
         "Cheap.json: _efficiencies[1]: must be below 1 for a cost, duration or cooldown ability (it is 1)"},
        {"an assignee's ability that names none", "Nothing",
         R"({"type": "EffectiveAbilityParameters", "fields": {"_efficiencies": [0.5]}})",
         LoadAs<Crew::Abilities::EffectiveAbilityParameters>, "Nothing.json: _ability: must name an ability"},
        {"a room without its starting level", "Room", R"({"type": "MissionRoomData", "fields": {"_upgrades": []}})",
         LoadAs<Hideout::MissionRoomData>, "Room.json: _upgrades: must hold at least the starting level"},
        {"a balance snapshot naming an unknown currency", "Snapshot",
         R"({"type": "PlayerCurrencySnapshotAnalyticsData", "fields": {"coinParameters": {"$asset": "Coins"},
             "chipsParameters": {"$asset": "Gems"}, "craftingTokenParameters": {"$asset": "Coins"}}})",
         LoadAs<Economy::PlayerCurrencySnapshotAnalyticsData>, "Gems"},
        {"a balance snapshot list entry without a kind", "Snapshot",
         R"({"type": "PlayerCurrencySnapshotAnalyticsData", "fields": {"coinParameters": {"$asset": "Coins"},
             "chipsParameters": {"$asset": "Coins"}, "craftingTokenParameters": {"$asset": "Coins"},
             "botBlueprintParameters": [{"$asset": "Coins"}, null]}})",
         LoadAs<Economy::PlayerCurrencySnapshotAnalyticsData>,
         "Snapshot.json: botBlueprintParameters[1]: must name a currency kind"},
        {"a mission room level of negative slots", "Room",
         R"({"type": "MissionRoomData", "fields": {"_upgrades": [{}, {"_missionSlots": -1}]}})",
         LoadAs<Hideout::MissionRoomData>, "Room.json: _upgrades[1]._missionSlots: must not be negative"},
        {"a hack-ball score table whose last row stops short of the arrow limit", "HackBall",
         R"({"type": "HackBallGameModePayload", "fields": {"_levelData": {"$asset": "Level"},
             "_chunkTemplatesData": {"$asset": "Chunks"}, "_hackBallScoreData": [
             {"absMaxPosition": 20, "scoreGained": 100}, {"absMaxPosition": 199.5, "scoreGained": 10}]}})",
         LoadAs<Run::HackBallGameModePayload>, "_hackBallScoreData: the last row must cover the arrow limit 200"},
    };
    for (const BadAsset& row : rows) {
        SCOPED_TRACE(row.name);
        // The default type registry is shared by the whole process, so a row starts by clearing
        // what the row before it left there.
        ResetProcessState();
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        // A folder for each row: several rows write the same file name, such as Milestones.json,
        // and the content check reads whatever lies in the folder.
        TestSupport::TestTempFolder root("vg-asset-checks");
        WriteNeighbours(root.path());
        Write(root.path() / (std::string(row.path) + ".json"), row.json);
        Engine::AssetDatabase database(root.path());
        // Comes after the database, whose component registry it fills, and before the first load,
        // which needs the types to be known.
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());

        std::vector<std::string> problems;
        for (const auto& problem : Engine::ContentCheck::Run(database))
            problems.push_back(problem.message);
        // Exactly one: the neighbours must pass, and a broken asset must not be reported a second
        // time. The list is printed on failure, since the count alone would not show which file
        // was at fault.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(row.problem), std::string::npos) << problems[0];

        // A second database over the same files, so the direct load cannot be answered from what
        // the content check has already loaded.
        Engine::AssetDatabase fresh(root.path());
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), fresh.components()); // its chunk templates
        try {
            row.load(fresh, row.path);
            // Reached only when the load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_NE(std::string(error.what()).find(row.problem), std::string::npos) << error.what();
        }
        // Both databases give up their templates while the runtime is still running; the shutdown
        // comes after.
        database.UnloadTemplates();
        fresh.UnloadTemplates();
        runtime.Shutdown();
    }
    // Clears the process state after the last row too, so the next test does not inherit the
    // registered types.
    ResetProcessState();
}

// Layouts name their align moment; a template still carrying a name the
// game no longer knows (the older OnEnable) is refused with its file and
// field, and the current names read.
TEST(DataAssetChecks, TheContentCheckRefusesAnUnknownAlignModeNamingFileAndField) {
    // One align mode as a layout template would carry it, and whether the content check has to
    // refuse it.
    struct Row {
        const char* mode;
        bool refused;
    };
    for (const Row& row : {Row{"OnEnable", true}, Row{"WhenEnabled", false}, Row{"EveryLateFrame", false}}) {
        SCOPED_TRACE(row.mode);
        ResetProcessState();
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        TestSupport::TestTempFolder root("vg-align-mode");
        // The mode is spliced into an otherwise valid column template, so the three rows differ in
        // that one word and a refusal can only be about it.
        Write(root.path() / "UI/Column.json",
              std::string(R"({"type": "Template", "root": {"id": 1, "name": "Column", "active": true,
                  "transform": {"$type": "RectTransform"},
                  "components": [{"type": "VerticalLayout", "id": 2, "fields": {"mode": ")") +
                  row.mode + R"(", "_spacing": 10}}], "children": []}})");
        Engine::AssetDatabase database(root.path());
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        std::vector<std::string> problems;
        // The file is joined to the message, so one string can be searched for the file, the field
        // and the value.
        for (const auto& problem : Engine::ContentCheck::Run(database))
            problems.push_back(problem.file + ": " + problem.message);
        // Only the first row is refused, which is why its value can be written out in the check
        // below.
        if (row.refused) {
            ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
            EXPECT_NE(problems[0].find("Column.json"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find("mode"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find("'OnEnable'"), std::string::npos) << problems[0];
        } else {
            EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        }
        database.UnloadTemplates();
        runtime.Shutdown();
    }
    ResetProcessState();
}

// The area store's entries, which the in-run banner looks up by world and
// zone, are refused with their file and field when they name a world or a
// zone the game does not know, and the shipped names read.
TEST(DataAssetChecks, TheContentCheckRefusesAnAreaOfAnUnknownWorldOrZoneNamingTheFile) {
    // A world and a zone written into an area asset. The problem is null for the row that must be
    // accepted, and the loop chooses its checks by that.
    struct Row {
        const char* name;
        const char* world;
        const char* zone;
        const char* problem; // none: accepted
    };
    // The zone field takes several names separated by commas. In "Zone1, Zone99" the first is
    // known and the message names the second, so the names are checked one by one; "Zone1, Zone2"
    // shows that a list as such is accepted.
    const Row rows[] = {
        {"an unknown world", "Mars", "Zone1", "field '_world' has no LevelWorld named 'Mars'"},
        {"an unknown zone", "Rooftops", "Zone1, Zone99", "field '_zone' has no LevelZone named 'Zone99'"},
        {"the shipped names", "Underground", "Zone1, Zone2", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetProcessState();
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        TestSupport::TestTempFolder root("vg-area-store");
        // Only the world and the zone come from the row; the name key is the same in all three.
        Write(root.path() / "Economy/Areas/Area.json", std::string(R"({"type": "AreaData", "fields": {"_world": ")") +
                                                           row.world + R"(", "_zone": ")" + row.zone +
                                                           R"(", "_nameKey": {"_key": "AreaMain"}}})");
        // The store lists the area, so the accepted row also shows that the reference between the
        // two assets resolves.
        Write(root.path() / "Economy/AreaStore.json",
              R"({"type": "AreaStore", "fields": {"_areas": [{"$asset": "Economy/Areas/Area"}]}})");
        Engine::AssetDatabase database(root.path());
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        std::vector<std::string> problems;
        for (const auto& problem : Engine::ContentCheck::Run(database))
            problems.push_back(problem.file + ": " + problem.message);
        if (row.problem) {
            // Only the first problem is looked at, and their number is left open. Searching for
            // "Area.json" cannot match the store by accident, because that file is called
            // AreaStore.json.
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems[0].find("Area.json"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(row.problem), std::string::npos) << problems[0];
        } else {
            EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        }
        database.UnloadTemplates();
        runtime.Shutdown();
    }
    // Runs once after the loop; inside it, each row resets at its start.
    ResetProcessState();
}

// A view's transition of a kind the game does not know, and a placement
// record named by designer data that is not there, stop at the content
// check with the file that holds them.
// A template whose render-texture image is filled with a named model.
std::string FilledImage(const char* model) {
    // The model's name goes in as an asset reference two levels down, inside the image's
    // _templateTransformSetup, so a missing model is found only if the check follows nested
    // records. The text is valid for any name, and it is the caller who decides whether that file
    // exists.
    return std::string(R"({"type": "Template", "root": {"id": 1, "name": "Filled", "active": true,
        "transform": {"$type": "RectTransform"}, "components": [{"type": "RenderTextureImageObject", "id": 2,
        "fields": {"_templateTransformSetup": {"modelTemplate": {"$asset": ")") +
           model + R"("}, "transformSetup": {"position": [0, 0, 3]}}}}], "children": []}})";
}

// A small asset type of the test's own whose single field refers to a placement record. It shows
// how the content check treats such a reference without bringing in the rules of a real view.
struct PlacedModel {
    // A reference to an asset that this type does not own; it stays null until loading fills it.
    const UI::Presentation::TransformSetupAsset* _placement = nullptr;
    // Ties the JSON to the member: the name given here must equal the "type" in the test's rows,
    // and the field name the key inside "fields".
    template <class B>
    static void Reflect(B& t) {
        t.Name("PlacedModel").Field("_placement", &PlacedModel::_placement);
    }
};

// Each refused case but the first has an accepted twin that differs only in the last part of the
// referenced path: Gone against Close for the placement, and Gone against Chest for the model. The
// refusal therefore comes from the missing file and not from the shape of the asset.
TEST(DataAssetChecks, TheContentCheckRefusesATransitionOfUnknownKindAndADanglingPlacementNamingTheFile) {
    struct Row {
        const char* name;
        const char* path;
        // Holds its own text, because FilledImage returns a temporary string that a plain pointer
        // would outlive.
        std::string json;
        // Null for the rows that must pass; the loop chooses between one expected problem and none
        // by this field.
        const char* file;
        const char* problem;
    };
    const Row rows[] = {
        {"a transition of unknown kind", "UI/Transitions/Spin", R"({"type": "SpinTransition", "fields": {}})",
         "UI/Transitions/Spin.json", "SpinTransition"},
        {"a dangling placement record", "UI/Placed",
         R"({"type": "PlacedModel", "fields": {"_placement": {"$asset": "UI/Placements/Gone"}}})", "UI/Placed.json",
         "UI/Placements/Gone"},
        {"a placement record that is there", "UI/Placed",
         R"({"type": "PlacedModel", "fields": {"_placement": {"$asset": "UI/Placements/Close"}}})", nullptr, nullptr},
        {"a rendered image's filler naming its model", "UI/Filled", FilledImage("UI/Models/Chest"), nullptr, nullptr},
        {"a rendered image's filler naming a model that is not there", "UI/Filled", FilledImage("UI/Models/Gone"),
         "UI/Filled.json", "UI/Models/Gone"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetProcessState();
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        TestSupport::TestTempFolder root("vg-view-assets");
        // These three valid assets are written for all rows, refused ones included, so the count
        // of one problem also shows that a known transition, a model and a placement raise
        // nothing.
        Write(root.path() / "UI/Transitions/Bounce.json",
              R"({"type": "BounceInNonFullscreenTransition", "fields": {}})");
        Write(root.path() / "UI/Models/Chest.json",
              R"({"type": "Template", "root": {"id": 1, "name": "Chest", "active": true, "components": [],
                  "children": []}})");
        Write(root.path() / "UI/Placements/Close.json",
              R"({"type": "TransformSetupAsset", "fields": {"transformSetup": {"position": [0, 0, 3]}}})");
        Write(root.path() / (std::string(row.path) + ".json"), row.json);
        Engine::AssetDatabase database(root.path());
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        // Added after the game's own types, since the game does not know this one; without it the
        // PlacedModel rows would be refused for their type and not for their reference.
        Engine::TypeRegistry::Default().Register<PlacedModel>();
        std::vector<std::string> problems;
        for (const auto& problem : Engine::ContentCheck::Run(database))
            problems.push_back(problem.file + ": " + problem.message);
        if (row.file) {
            ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
            // The file named is the one holding the bad reference, UI/Placed.json, not the missing
            // UI/Placements/Gone.
            EXPECT_NE(problems[0].find(row.file), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(row.problem), std::string::npos) << problems[0];
        } else {
            EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        }
        database.UnloadTemplates();
        runtime.Shutdown();
    }
    ResetProcessState();
}

// The celebrations' designer-data gaps are noted, not refused: a kind
// whose currency flow animates a model it does not have, and a first-run
// flow whose character is not one of the crew's; a kind with a model and a
// known character are not noted.
TEST(DataAssetChecks, TheContentCheckNotesIconOnlyCelebratedKindsAndUnknownCharacters) {
    // Four cases in one folder: a currency kind with a model and one without, a first-run flow
    // with a crew character and one with a stranger. Two of them should be noted.
    ResetProcessState();
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    TestSupport::TestTempFolder root("vg-celebration-gaps");
    // Builds a flow template with one component. The root object takes the given id and the
    // component the next one, which is why the calls use 1, 3 and 5 and the model below takes 7:
    // no id appears twice.
    const auto flowTemplate = [](int id, const char* type, const std::string& fields) {
        return std::string(R"({"type": "Template", "root": {"id": )") + std::to_string(id) +
               R"(, "name": "Flow", "active": true, "transform": {"$type": "RectTransform"},
                  "components": [{"type": ")" +
               type + R"(", "id": )" + std::to_string(id + 1) + R"(, "fields": {)" + fields +
               R"(}}], "children": []}})";
    };
    Write(root.path() / "Onboarding/Celebrations/Coins.json", flowTemplate(1, "CurrencyCelebrationFlow", ""));
    Write(root.path() / "Onboarding/Celebrations/FirstRunKnown.json",
          flowTemplate(3, "FirstRunCelebrationFlow", R"("_character": {"$asset": "Crew/Characters/Known"})"));
    Write(root.path() / "Onboarding/Celebrations/FirstRunStranger.json",
          flowTemplate(5, "FirstRunCelebrationFlow", R"("_character": {"$asset": "Crew/Characters/Stranger"})"));
    Write(root.path() / "Model.json", R"({"type": "Template", "root": {"id": 7, "name": "Model", "active": true,
        "transform": {"position": [0, 0, 0]}, "components": [], "children": []}})");
    // Has the same flow as WithModel but no _uiTemplate, so the missing model is the only
    // difference between the noted kind and the silent one.
    Write(root.path() / "Economy/Loot/IconOnly.json",
          R"({"type": "CurrencyLootParameters", "fields": {"_flow": {"$asset": "Onboarding/Celebrations/Coins"}}})");
    Write(root.path() / "Economy/Loot/WithModel.json",
          R"({"type": "CurrencyLootParameters", "fields": {"_flow": {"$asset": "Onboarding/Celebrations/Coins"},
              "_uiTemplate": {"$asset": "Model"}}})");
    Write(root.path() / "Crew/Characters/Known.json", R"({"type": "CharacterParameters", "fields": {}})");
    // Stranger's file exists and loads. The store written next lists Known alone, so a character
    // counts as unknown when the store does not list it, not when its file is missing.
    Write(root.path() / "Crew/Characters/Stranger.json", R"({"type": "CharacterParameters", "fields": {}})");
    Write(root.path() / "Crew/CharacterParameterStore.json",
          R"({"type": "CharacterParameterStore", "fields": {"_characters": [{"$asset": "Crew/Characters/Known"}]}})");
    Engine::AssetDatabase database(root.path());
    App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    std::vector<std::string> gaps;
    // Gaps come from a separate call and not from the content check's list of problems, so they
    // can be reported without refusing the content.
    for (const auto& gap : Onboarding::CelebrationContentCheck::DesignerGaps(database))
        gaps.push_back(gap.message);
    // Indexes 0 and 1 are read below, so the count has to stop the test. It also shows that
    // WithModel and FirstRunKnown raised nothing.
    ASSERT_EQ(gaps.size(), 2u) << ::testing::PrintToString(gaps);
    // "Flow" in the message is the name of the template's root object, as flowTemplate writes it.
    // The currency kind is expected before the first-run flow, so the order of the gaps matters
    // here.
    EXPECT_NE(gaps[0].find("IconOnly.json: its flow Flow animates the reward's model"), std::string::npos) << gaps[0];
    EXPECT_NE(gaps[1].find("FirstRunStranger.json"), std::string::npos) << gaps[1];
    database.UnloadTemplates();
    runtime.Shutdown();
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests

namespace Vellgate::Tests {
namespace {

// A mission celebration needs a model slot for each of a mission's
// assignees in every array (two in the medium pair): a template one large
// slot short is refused and names its kind's file, a full one is not.
TEST(DataAssetChecks, TheContentCheckRefusesAMissionCelebrationShortOfModelSlots) {
    // Two mission rewards point to two flow templates that differ by one large slot; only the
    // short one may be reported.
    ResetProcessState();
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    TestSupport::TestTempFolder root("vg-mission-slots");
    // Writes a flow template whose slot arrays refer to child images by id. The ids count up from
    // firstId: with 100 and three large slots the root is 100, the ten slots use 101 to 120, and
    // the flow component gets 121.
    const auto flowTemplate = [](int firstId, int largeSlots) {
        int id = firstId;
        std::string children;
        std::string fields;
        // Three slots in the large and small arrays and two in the medium pair are exactly what a
        // mission needs. Only the large count is a parameter, so the short template has a single
        // fault.
        const std::pair<const char*, int> arrays[] = {{"_largeAssigneeRenders", largeSlots},
                                                      {"_smallAssigneeRenders", 3},
                                                      {"_mediumAssigneeRenders", 2},
                                                      {"_mediumSmallAssigneeRenders", 2}};
        for (const auto& [field, count] : arrays) {
            // Starts empty for each array, while children and fields go on collecting across all
            // four.
            std::string refs;
            for (int i = 0; i < count; ++i) {
                // A slot takes two ids, one for the object and one for its image. The array refers
                // to the image, so the two numbers must not be swapped.
                const int object = ++id;
                const int image = ++id;
                // Tests the text collected so far and not i, because the children of all four
                // arrays form one list and need a comma between arrays as well.
                if (!children.empty()) children += ", ";
                children += R"({"id": )" + std::to_string(object) + R"(, "name": "Slot", "active": true,
                    "transform": {"$type": "RectTransform"}, "components": [{"type": "RenderedImage", "id": )" +
                            std::to_string(image) + R"(, "fields": {}}], "children": []})";
                refs += std::string(refs.empty() ? "" : ", ") + R"({"$obj": )" + std::to_string(image) + "}";
            }
            fields += std::string(fields.empty() ? "" : ", ") + "\"" + field + "\": [" + refs + "]";
        }
        // Put together last, since the root needs the finished children and the component needs
        // the finished fields and the next free id.
        return R"({"type": "Template", "root": {"id": )" + std::to_string(firstId) +
               R"(, "name": "Flow", "active": true, "transform": {"$type": "RectTransform"},
                  "components": [{"type": "MissionCelebrationFlow", "id": )" +
               std::to_string(++id) + R"(, "fields": {)" + fields + R"(}}], "children": [)" + children + "]}}";
    };
    // Starting at 100 and 200 keeps the two templates' ids apart: the full one ends at 121, and
    // the short one, with nine slots, at 219.
    Write(root.path() / "Onboarding/Celebrations/Full.json", flowTemplate(100, 3));
    Write(root.path() / "Onboarding/Celebrations/Short.json", flowTemplate(200, 2));
    // The check reaches a flow through the reward that names it, so the file expected in the
    // message is the reward's ShortMission.json and not the template's Short.json.
    Write(root.path() / "Economy/Loot/FullMission.json",
          R"({"type": "MissionAssignmentLootParameters",
              "fields": {"_celebrationFlow": {"$asset": "Onboarding/Celebrations/Full"}}})");
    Write(root.path() / "Economy/Loot/ShortMission.json",
          R"({"type": "MissionAssignmentLootParameters",
              "fields": {"_celebrationFlow": {"$asset": "Onboarding/Celebrations/Short"}}})");
    Engine::AssetDatabase database(root.path());
    App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    std::vector<std::string> problems;
    for (const auto& problem : Onboarding::CelebrationContentCheck::Run(database))
        problems.push_back(problem.message);
    // One problem in all: the full template passes, and the short one is not reported again for
    // its other arrays.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("ShortMission.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("_largeAssigneeRenders has 2 slots, a mission needs 3"), std::string::npos)
        << problems[0];
    database.UnloadTemplates();
    runtime.Shutdown();
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests

namespace Vellgate::Tests {
namespace {

// The crew page shows each skin's UI template as a character model: a
// skin whose template is not one (no CharacterUIAnimation) is refused by
// the content check naming the skin's file; a character model passes.
TEST(DataAssetChecks, TheContentCheckRefusesASkinWhoseUiTemplateIsNoCharacterModel) {
    // Two skins point to two templates that are alike except for their name and the type of their
    // one component.
    ResetProcessState();
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    TestSupport::TestTempFolder root("vg-skin-models");
    // The component's type is the only real difference between a character model and any other
    // template here, so it alone decides the check.
    const auto model = [](const char* name, const char* component) {
        return std::string(R"({"type": "Template", "root": {"id": 1, "name": ")") + name +
               R"(", "active": true, "components": [{"type": ")" + component +
               R"(", "id": 2, "fields": {}}], "children": []}})";
    };
    Write(root.path() / "UI/Characters/Model.json", model("Model", "CharacterUIAnimation"));
    // A valid template with an ordinary Image component: it loads without trouble, so the refusal
    // is about its kind and not about broken data.
    Write(root.path() / "UI/Characters/Flat.json", model("Flat", "Image"));
    const auto skin = [](const char* templatePath) {
        return std::string(R"({"type": "CharacterSkinParameters", "fields": {"uiCharacterTemplate": {"$asset": ")") +
               templatePath + R"("}}})";
    };
    Write(root.path() / "Crew/Skins/Modelled.json", skin("UI/Characters/Model"));
    Write(root.path() / "Crew/Skins/Flat.json", skin("UI/Characters/Flat"));
    Engine::AssetDatabase database(root.path());
    App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    std::vector<std::string> problems;
    // Calls the crew check by itself, so the single problem expected next comes from this rule and
    // not from the general content check.
    for (const auto& problem : UI::Presentation::CrewModelTemplateCheck::Run(database))
        problems.push_back(problem.message);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // The folder is part of the searched text because the template is called Flat.json too; the
    // bare name would also match a message that named the template and not the skin.
    EXPECT_NE(problems[0].find("Crew/Skins/Flat.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("is not a character model"), std::string::npos) << problems[0];
    database.UnloadTemplates();
    runtime.Shutdown();
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests
