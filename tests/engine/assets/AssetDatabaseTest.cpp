/*
 * Loads JSON content from a fixed test folder and compares the objects that come out, or the exact
 * error text, with what the files should give. The fixture joins a type registry, a scene manager
 * and a database; types go into the registry first, and loads then go from a path to a file to a
 * cached object. The Broken folder serves twice: file by file for the messages, and as a whole for
 * the content check. Tests that need odd bytes or vanishing files write their own temporary folder
 * and build a separate database on it.
 */
#include "engine/assets/AssetDatabase.h"

#include "SourceTree.h"
#include "TestTempFolder.h"
#include "TestTypes.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TagAttribute.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace AssetTests;
using Engine::AssetDatabase;
using Engine::SceneObject;

const std::string Root = TestSupport::SourcePath("tests/engine/assets/data/content").string();

// Asset paths are relative to the content folder and carry no extension, so "Refs/A" becomes Root
// + "/Refs/A.json". Error messages start with this same text, which is why the expected messages
// are built with it.
std::string FileOf(const std::string& path) { return Root + "/" + path + ".json"; }

class Content : public ::testing::Test {
protected:
    // The database gets the registry's address while the registry is still empty. The types
    // registered in the body are found all the same, as long as they are there before the first
    // load. Spinner is a component, so it goes into the database's component list and is not part
    // of RegisterAll.
    Content() : _database(Root, &_registry) {
        RegisterAll(_registry);
        _database.components().Register<Spinner>();
    }

    // Dispatches on the file's kind the way the game's callers would.
    void LoadAny(const std::string& path) {
        // Any type other than a template goes to LoadAsset, an unknown one included, so that the
        // load itself refuses it. The lookup can throw too; callers catch both errors alike.
        const std::string type = _database.TypeOfFile(path);
        if (type == AssetDatabase::TemplateType) {
            _database.LoadTemplate(path);
        } else {
            _database.LoadAsset(path);
        }
    }

    // Has to stay above _database, whose constructor takes its address. Members are built in this
    // order and destroyed in reverse, so the registry outlives the database that points to it.
    Engine::TypeRegistry _registry;
    Engine::SceneManager _scenes;
    AssetDatabase _database;
};

TEST_F(Content, DataAssetFieldsAreReadThroughTheRegistry) {
    auto log = _database.Load<LogData>("Logging/LogData");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->includeFrameCount);
    ASSERT_EQ(log->settings.size(), 2u);
    EXPECT_EQ(log->settings[0].tag, "Shop");
    EXPECT_EQ(log->settings[0].level, LogLevel::Error);
    EXPECT_EQ(log->settings[1].level, LogLevel::Warning); // the record's default
    // A second load gives back the same object, not an equal copy.
    EXPECT_EQ(_database.Load<LogData>("Logging/LogData"), log);

    _database.Unload("Logging/LogData");
    // The variable log still owns the old object, so a new one cannot land on the same address by
    // chance; a different pointer therefore proves a fresh read after Unload.
    EXPECT_NE(_database.Load<LogData>("Logging/LogData"), log);
}

TEST_F(Content, ValuesOfEveryStoredForm) {
    auto palette = _database.Load<Palette>("Values/Palette");
    // The text form has two hex digits for a channel, so a channel is a byte over 255: 128 gives
    // about 0.502, not 0.5.
    EXPECT_EQ(palette->tint, Engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
    EXPECT_EQ(palette->offset, Engine::Vector3(1.0f, 2.5f, -3.0f));
    // Turns the forward axis and looks at the result instead of the four stored numbers, since a
    // quaternion and its negative are the same rotation. Forward ending on +x is a quarter turn
    // about y; the tolerance covers rounding.
    const Engine::Vector3 turned = palette->turn * Engine::Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    ASSERT_EQ(palette->curve.length(), 2);
    EXPECT_EQ(palette->curve[1], Engine::Keyframe(1.0f, 2.0f, 0.5f, 0.25f));
    EXPECT_EQ(palette->limit, 7);
    EXPECT_EQ(palette->prices, (std::map<std::string, int>{{"coin", 5}, {"gem", 50}}));
    // 5 is Red (1) plus Blue (4). No single enumerator has that value, so it is compared as a
    // number.
    EXPECT_EQ(static_cast<unsigned>(palette->flags), 5u);
    EXPECT_EQ(palette->start, Engine::DateTime(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(palette->start.kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(palette->gradient.mode(), Engine::GradientMode::Fixed);
    EXPECT_EQ(palette->gradient.colorKeys().size(), 2u);
    ASSERT_EQ(palette->shapes.size(), 3u);
    // The list holds pointers to Shape, so the cast shows that the element was made as the derived
    // type named in the file, and size shows that the base's fields are read along with its own.
    // The second element is a plain Shape, and the third is a null that keeps its place in the
    // list.
    auto* circle = dynamic_cast<Circle*>(palette->shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->size, 1.0f);
    EXPECT_EQ(circle->radius, 2.0f);
    EXPECT_EQ(dynamic_cast<Circle*>(palette->shapes[1].get()), nullptr);
    EXPECT_EQ(palette->shapes[1]->size, 3.0f);
    EXPECT_EQ(palette->shapes[2], nullptr);
    EXPECT_EQ(palette->inner.tag, "Inner");
    // Info differs from the default Warning, so this value can only come from the file.
    EXPECT_EQ(palette->inner.level, LogLevel::Info);
}

TEST_F(Content, ReferencesBetweenAssetsMayFormACycle) {
    auto a = _database.Load<Node>("Refs/A");
    auto b = _database.Load<Node>("Refs/B");
    // Reading A pulls in B, whose next leads back to A while A is still being read. Both ends must
    // be the objects the database hands out, not second copies. The next pointers own nothing, so
    // the cycle is no ownership cycle.
    EXPECT_EQ(a->next, b.get());
    EXPECT_EQ(b->next, a.get());
    EXPECT_EQ(b->data, _database.Load<LogData>("Logging/LogData"));
}

TEST_F(Content, AFailedLoadLeavesNoHalfReadAssetBehind) {
    // X refers to Y, Y back to X, and X then fails: Y must not stay cached
    // holding a pointer to the X that was thrown away.
    EXPECT_THROW(_database.LoadAsset("Broken/CycleX"), Engine::InvalidDataError);
    // CycleY has no error of its own; it fails because reading it reads CycleX, so the message
    // names CycleX's file. Had the first load left CycleY in the cache, this call would return it
    // and reach FAIL.
    try {
        _database.LoadAsset("Broken/CycleY");
        FAIL() << "CycleY loaded although CycleX is broken";
    } catch (const Engine::InvalidDataError& error) {
        EXPECT_EQ(error.message(), FileOf("Broken/CycleX") + ": unknown field 'zzz' in Node");
    }
}

TEST_F(Content, LoadChecksSeeTheWholeLoadAndRefuseItAll) {
    // Line1 -> Line2 passes; LinkLoop1 -> LinkLoop2 -> LinkLoop1 is refused when the first
    // is checked, after Loop2 has been read, and neither stays cached.
    auto line = _database.Load<Link>("Links/Line1");
    EXPECT_EQ(line->next, _database.Load<Link>("Links/Line2").get());
    // The loop is entered from both ends, and the file asked for is the one named. Loading
    // LinkLoop1, the check walks from its next, LinkLoop2, to LinkLoop1 again and throws. The
    // second pass fails only if the first left LinkLoop2 uncached, as a cached link would come
    // back without a check.
    for (const char* path : {"Broken/LinkLoop1", "Broken/LinkLoop2"}) {
        try {
            _database.LoadAsset(path);
            FAIL() << path << " loaded although its chain loops";
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message(), FileOf(path) + ": the chain comes back to this link");
        }
    }
}

TEST_F(Content, BrokenFilesNameTheFileAndTheField) {
    // Each pair is a file with a single mistake and the text that must follow the file's name in
    // the error. Field paths show how deep the mistake sits, such as 'settings[0].level' for a
    // list element or 'Root:Spinner.partner' for a component on an object.
    const std::pair<const char*, std::string> cases[] = {
        {"Broken/UnknownField", ": unknown field 'levelz' in LogData"},
        {"Broken/NestedUnknownField", ": unknown field 'lvl' in LogSetting at 'settings[0]'"},
        {"Broken/WrongType", ": field 'includeFrameCount' must be a boolean, not a string"},
        {"Broken/UnknownEnumName", ": field 'settings[0].level' has no LogLevel named 'Loud'"},
        {"Broken/DanglingAsset", ": field 'next' refers to missing asset 'Refs/Nowhere'"},
        {"Broken/WrongAssetType", ": field 'next' refers to 'Logging/LogData', a LogData, not a Node"},
        {"Broken/UnknownType", ": unknown type 'GameDataz'"},
        {"Broken/BadColour", ": field 'tint' must be a colour text \"#RRGGBBAA\""},
        {"Broken/OutOfRange", ": field 'limit' is out of range for Int32"},
        {"Broken/ShortVector", ": field 'offset' must be an array of 3 numbers"},
        {"Broken/ObjectInDataAsset", ": field 'next' uses {\"$obj\": id}, which only templates and scenes have"},
        {"Broken/UnknownTopLevel", ": unknown field 'field' in data asset"},
        {"Broken/NotJson", ": the text ends too early (line 2, column 1)"},
        {"Broken/DanglingObject", ": field 'Root:Spinner.partner' refers to missing object 99"},
        {"Broken/UnknownTag", ": field 'Root.tag' names tag 'Enemy', which the project settings do not list"},
        {"Broken/UnknownLayer", ": field 'Root.layer' names layer 'Lava', which the project settings do not list"},
        {"Broken/NotAComponent",
         ": field 'Root.components[0].type' names LogData, which is not a component type content can add"},
        {"Broken/UnknownNodeField", ": unknown field 'colour' in object at 'Root'"},
    };
    for (const auto& [path, message] : cases) {
        try {
            LoadAny(path);
            // Unlike FAIL, this does not leave the function, so the remaining files are still
            // tried.
            ADD_FAILURE() << path << " loaded";
        } catch (const Engine::InvalidDataError& error) {
            // A search backwards from position 0 can match only at the start, so this tests for a
            // prefix; the message may go on after the expected text.
            EXPECT_EQ(error.message().rfind(FileOf(path) + message, 0), 0u) << error.message();
        }
    }
}

TEST_F(Content, MissingAssetsAndUnsafePaths) {
    // TryLoad answers a missing file with null, where Load throws and names both the asset path
    // and the file it looked for.
    EXPECT_EQ(_database.TryLoad<LogData>("Logging/Nothing"), nullptr);
    try {
        _database.Load<LogData>("Logging/Nothing");
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.message(), "No asset at 'Logging/Nothing' (" + FileOf("Logging/Nothing") + " does not exist).");
    }
    // The paths are refused for their form. The first one, resolved from the content folder, would
    // lead back to a file that exists, so a mere existence test would let it through.
    for (const char* path : {"../content/Logging/LogData", "/etc/passwd", "Logging//LogData", "Logging\\LogData", ""}) {
        EXPECT_FALSE(_database.Exists(path)) << path;
        EXPECT_THROW(_database.LoadAsset(path), Engine::ArgumentError) << path;
    }
    // The file exists but holds another type, which counts as bad data and not as a bad path.
    EXPECT_THROW(_database.Load<Node>("Logging/LogData"), Engine::InvalidDataError);
}

TEST_F(Content, TemplatesBuildTheirTreeAndResolveObjectReferences) {
    SceneObject* coin = _database.LoadTemplate("Templates/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->isTemplate());
    EXPECT_EQ(_database.LoadTemplate("Templates/Coin"), coin);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(coin->tag(), "Player");
    // The file stores the layer by name; the project settings turn it into the number that the
    // object keeps.
    EXPECT_EQ(coin->layer(), _database.projectSettings().NameToLayer("CoinPickup"));
    EXPECT_EQ(coin->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(coin->transform()->localScale(), Engine::Vector3(2.0f));
    ASSERT_EQ(coin->transform()->childCount(), 1);
    SceneObject* pivot = coin->transform()->GetChild(0)->sceneObject();
    EXPECT_FALSE(pivot->activeSelf());

    auto* spinner = coin->GetComponent<Spinner>();
    auto* inner = pivot->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(spinner->speed, 4.5f);
    EXPECT_EQ(spinner->pivot, pivot->transform());
    EXPECT_EQ(spinner->target, pivot);
    EXPECT_EQ(spinner->partner, inner); // forward reference
    EXPECT_EQ(inner->partner, spinner); // backward reference
    EXPECT_EQ(inner->target, coin);
    EXPECT_FALSE(inner->enabled());
    EXPECT_EQ(spinner->data, _database.Load<LogData>("Logging/LogData"));

    // Coin -> Magnet -> Coin: the cycle ends at the root being built.
    ASSERT_NE(inner->magnet, nullptr);
    // A reference to another template loads that template as well, and points to the component on
    // its root.
    EXPECT_EQ(inner->magnet->sceneObject(), _database.LoadTemplate("Templates/Magnet"));
    EXPECT_EQ(inner->magnet->magnet, spinner);
}

TEST_F(Content, InstantiatedTemplatesPointIntoTheirOwnCopy) {
    SceneObject* coin = _database.LoadTemplate("Templates/Coin");
    // Spinner's OnCloned maps pivot, target and partner to their counterparts in the copy. Without
    // it they would still point into the shared template, and a change made through the copy would
    // alter the template.
    SceneObject* copy = _scenes.Instantiate(*coin);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->name(), "Coin(Clone)");
    auto* spinner = copy->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    SceneObject* pivot = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(spinner->target, pivot);
    // Pivot is inactive in the template, and so in its copy; the argument makes the search take in
    // inactive objects.
    EXPECT_EQ(spinner->partner, pivot->GetComponentInChildren<Spinner>(true));
    EXPECT_EQ(spinner->speed, 4.5f);
}

TEST_F(Content, ScenesAreBuiltThroughTheSceneManager) {
    // The manager needs its source before LoadScene, and the scene can be looked up only once the
    // pending loads are finished.
    _scenes.setSceneSource(&_database);
    EXPECT_TRUE(_database.HasScene("Scenes/Test"));
    // The file exists, but it is a data asset, so the answer depends on the type in the file and
    // not on its presence.
    EXPECT_FALSE(_database.HasScene("Logging/LogData"));
    auto load = _scenes.LoadScene("Scenes/Test");
    _scenes.FinishPendingLoads();
    Engine::Scene* scene = _scenes.GetSceneByName("Scenes/Test");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rootCount(), 2);
    SceneObject* player = SceneObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->layer(), 9);
    auto* spinner = SceneObject::FindWithTag("MainCamera")->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    // The camera and the player are separate roots, so references have to be resolved over the
    // whole scene and not within one tree.
    EXPECT_EQ(spinner->target, player);
    EXPECT_EQ(spinner->pivot, player->transform()->Find("Body"));
}

TEST_F(Content, TextTablesByLanguage) {
    EXPECT_EQ(_database.AvailableLanguages(), (std::vector<std::string>{"de", "en"}));
    const auto german = _database.LoadTextTable("de");
    EXPECT_EQ(*german.Find("menu_play"), "Spielen");
    // A language is one plain file name; text that steps through folders or names nothing is
    // refused. The "fr" below is well formed but has no table, and gives the same kind of error.
    for (const char* language : {"../de", "de/..", "", "."}) {
        EXPECT_THROW(_database.LoadTextTable(language), Engine::ArgumentError) << language;
    }
    EXPECT_THROW(_database.LoadTextTable("fr"), Engine::ArgumentError);
}

TEST_F(Content, TheCheckReportsEveryBrokenFileAndNothingElse) {
    const auto problems = Engine::ContentCheck::Run(_database);
    std::set<std::string> files;
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.message.rfind(problem.file, 0), 0u) << problem.message;
        files.insert(problem.file);
    }
    std::set<std::string> expected;
    // The expected set is read from the folder, so a file added to Broken must fail the check
    // without any change here. Comparing the sets also catches a problem reported for a good file.
    // Several problems in one file count once.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(Root) + "/Broken")) {
        expected.insert(entry.path().generic_string());
    }
    // CycleY fails with CycleX's error, which is listed once, under CycleX.
    expected.erase(FileOf("Broken/CycleY"));
    EXPECT_EQ(files, expected);
}

// A file's type comes from its first bytes when it starts with it, else
// from a whole read; once a file has been read its type costs nothing.
TEST(AssetFileTypes, AreReadFromTheStartOrWholeAndOnce) {
    const TestSupport::TestTempFolder folder("vg-types");
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the database looks. Binary mode keeps the bytes as given, which the line and column
        // numbers rely on.
        std::ofstream(folder.path() / (name + ".json"), std::ios::binary) << text;
    };
    // A byte order mark and blanks stand before the type, and the bad literal comes after it, so
    // the type can be found although the file as a whole is not valid.
    write("First", "\xEF\xBB\xBF {\n  \"type\" : \"LogData\", \"fields\": {\n  \"includeFrameCount\": tru }}");
    write("Later", R"({"fields": {}, "type": "LogData"})");
    write("Escaped", R"({"type": "Log\u0044ata", "fields": {}})");
    write("Nameless", R"({"fields": {}})");
    Engine::TypeRegistry registry;
    RegisterAll(registry);
    AssetDatabase database(folder.path(), &registry);
    EXPECT_EQ(database.TypeOfFile("First"), "LogData");
    EXPECT_EQ(database.TypeOfFile("Later"), "LogData");
    EXPECT_EQ(database.TypeOfFile("Escaped"), "LogData");
    EXPECT_THROW(database.TypeOfFile("Nameless"), Engine::InvalidDataError);
    // The start was fine; the load reads on and refuses the rest.
    try {
        database.LoadAsset("First");
        FAIL() << "a broken file loaded";
    } catch (const Engine::InvalidDataError& error) {
        EXPECT_NE(error.message().find("invalid literal (line 3, column 27)"), std::string::npos) << error.message();
    }
    database.LoadAsset("Later");
    // With both files gone, the answers can only come from memory. Later was loaded in full, while
    // Escaped was read only to find its type; either is enough.
    std::filesystem::remove(folder.path() / "Later.json");
    std::filesystem::remove(folder.path() / "Escaped.json");
    EXPECT_EQ(database.TypeOfFile("Later"), "LogData");
    EXPECT_EQ(database.TypeOfFile("Escaped"), "LogData");
}

TEST(Resources, LoadsThroughTheInstalledDatabase) {
    // The installed database is shared by the whole process, so the test clears it first, whatever
    // ran before. It clears it again at the end because that database points to the local
    // registry, which dies with this function.
    Engine::Resources::ResetForTests();
    EXPECT_THROW(Engine::Resources::current(), Engine::InvalidOperationError);
    Engine::TypeRegistry registry;
    RegisterAll(registry);
    Engine::Resources::Install(std::make_shared<AssetDatabase>(Root, &registry));
    EXPECT_NE(Engine::Resources::Load<LogData>("Logging/LogData"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<LogData>("Logging/None"), nullptr);
    Engine::Resources::ResetForTests();
}

} // namespace

namespace {

// A component whose text field is marked as naming a scene tag.
class Tagger : public Engine::Behaviour {
public:
    std::string tag;
    std::string note;
    static void Reflect(Engine::TypeBuilder<Tagger>& t) {
        t.Name("Tagger").Field("tag", &Tagger::tag).Field("note", &Tagger::note);
        // The mark finds the field by its registered name, so this text must match the one given
        // to Field. The note field stays unmarked.
        Engine::EditorInspector::TagAttribute::Mark<Tagger>("tag");
    }
};

// The content check reads the marked fields of every scene's and
// template's components: a tag of the project and an empty value pass, any
// other value is one problem in the file that holds it; unmarked text
// fields are not read.
TEST(MarkedTagFields, AreCheckedAgainstTheProjectsTags) {
    const TestSupport::TestTempFolder folder("vg-tags");
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.path() / (name + ".json"), std::ios::binary) << text;
    };
    // The test content's project settings: its tags include "Respawn".
    std::filesystem::copy_file(Root + "/project.json", folder.path() / "project.json");
    // Takes two ids, id for the object and id + 1 for its component, so callers count in steps of
    // two: object(1) uses 1 and 2, object(3) uses 3 and 4. Every note holds "Nowhere", which is no
    // tag, and would be reported if unmarked fields were read.
    auto object = [](int id, const std::string& tag) {
        return R"({"id": )" + std::to_string(id) +
               R"(, "name": "T", "active": true, "components": [{"type": "Tagger", "id": )" + std::to_string(id + 1) +
               R"(, "fields": {"tag": ")" + tag + R"(", "note": "Nowhere"}}], "children": []})";
    };
    write("Scenes/Good", R"({"type": "Scene", "objects": [)" + object(1, "Respawn") + "," + object(3, "") + "]}");
    write("Scenes/Bad",
          R"({"type": "Scene", "objects": [)" + object(1, "Respawn") + "," + object(3, "Obstacle Under") + "]}");
    // The trailing blank matters: tags are compared exactly, so "Untagged " is not "Untagged".
    write("Templates/Bad", R"({"type": "Template", "root": )" + object(1, "Untagged ") + "}");
    Engine::TypeRegistry registry;
    registry.Register<Tagger>();
    AssetDatabase database(folder.path(), &registry);
    database.components().Register<Tagger>();

    const auto problems = Engine::ContentCheck::Run(database);
    ASSERT_EQ(problems.size(), 2u);
    std::map<std::string, std::string> byFile;
    for (auto problem : problems) {
        // Makes sure of the prefix before the next line cuts it off by length: the file's name
        // plus two characters for the colon and blank.
        ASSERT_EQ(problem.message.rfind(problem.file + ": ", 0), 0u) << problem.message;
        problem.message.erase(0, problem.file.size() + 2);
        // Keys are relative to the temporary folder, with forward slashes, so the expected names
        // do not depend on where the folder lies or on the platform.
        byFile[std::filesystem::path(problem.file).lexically_relative(folder.path()).generic_string()] =
            problem.message;
    }
    EXPECT_EQ(byFile["Scenes/Bad.json"], "Tagger.tag: \"Obstacle Under\" is not a tag of the project");
    EXPECT_EQ(byFile["Templates/Bad.json"], "Tagger.tag: \"Untagged \" is not a tag of the project");
}

} // namespace
