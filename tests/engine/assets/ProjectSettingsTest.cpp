/*
 * Parses project settings and text tables, from files and from text in memory, and checks both the
 * values read and the wording of each refusal. Most broken settings are made from one good file by
 * a single text replacement, so each case has one cause. The settings the game ships are read as
 * well, to confirm the names it relies on.
 */
#include "engine/assets/ProjectSettings.h"

#include "SourceTree.h"
#include "TestTempFolder.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Engine::ProjectSettings;

// A file that cannot be opened gives an empty text here; Replaced then reports it, because it
// finds nothing to replace.
std::string GoodProjectText() {
    std::ifstream in(TestSupport::SourcePath("tests/engine/assets/data/content/project.json"));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Changes the first match only. If there is none, the failure names the missing text, and replace
// then throws std::out_of_range, so a case cannot go on with unchanged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(ProjectSettings, TheShippedFileNamesEveryLayerAndTagTheGameUses) {
    const auto settings = ProjectSettings::LoadFile(TestSupport::SourcePath("content/project.json"));
    for (const char* tag : {"Untagged", "MainCamera", "Player", "Obstacle", "QueueRoll"}) {
        EXPECT_TRUE(settings.HasTag(tag)) << tag;
    }
    for (const char* layer : {"Default", "Ignore Raycast", "UI", "UI+2", "3DGUI", "UI+1", "ProjectionLayer"}) {
        // An unknown name gives -1, so 0 or more means that the layer exists.
        EXPECT_GE(settings.NameToLayer(layer), 0) << layer;
    }
    EXPECT_EQ(settings.NameToLayer("Default"), 0);
    EXPECT_EQ(settings.LayerToName(0), "Default");
    // Unnamed slots have an empty name, yet asking for an empty name finds none of them.
    EXPECT_EQ(settings.NameToLayer(""), -1);
    EXPECT_EQ(settings.LayerToName(31), "");
    // Layers run from 0 to 31. Asking for the name of 32 gives an empty text, while the collision
    // calls throw for an index out of that range.
    EXPECT_EQ(settings.LayerToName(32), "");
    EXPECT_FALSE(settings.GetLayerCollision(settings.NameToLayer("Character"),
                                            settings.NameToLayer("CharacterIgnoreCollisions")));
    EXPECT_TRUE(settings.GetLayerCollision(settings.NameToLayer("Character"), 0));
    EXPECT_GT(settings.fixedTimestep(), 0.0);
}

TEST(ProjectSettings, CollisionMatrixStaysSymmetrical) {
    ProjectSettings settings;
    // Set as (3, 9) and read back as (9, 3): one call has to change both cells. New settings let
    // all layers collide, so the mask of 9 then lacks only bit 3.
    settings.SetLayerCollision(3, 9, false);
    EXPECT_FALSE(settings.GetLayerCollision(9, 3));
    EXPECT_EQ(settings.CollisionMask(9), ~(1u << 3));
    settings.SetLayerCollision(9, 3, true);
    EXPECT_TRUE(settings.GetLayerCollision(3, 9));
    EXPECT_THROW(settings.GetLayerCollision(0, 32), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(settings.CollisionMask(-1), Engine::ArgumentOutOfRangeError);
}

TEST(ProjectSettings, BrokenFilesNameTheFileAndTheMember) {
    const std::string good = GoodProjectText();
    // A row of 32 ones is a layer that collides with every other. The edits below keep the length
    // at 32, so "10" plus 30 ones breaks only the symmetry, as the mirrored cell still says 1, and
    // a leading "2" breaks only the character rule.
    const std::string row0 = std::string(32, '1');
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"[]", "p.json: project settings must be an object"},
        {Replaced(good, "\"tags\"", "\"tagz\""), "p.json: unknown field 'tagz' in project settings"},
        {Replaced(good, "\"fixedTimestep\": 0.02", "\"fixedTimestep\": 0"),
         "p.json: field 'fixedTimestep' must be a positive number"},
        {Replaced(good, "\"Respawn\"", "\"Untagged\""), "p.json: tag 'Untagged' is listed twice"},
        {Replaced(good, "\"Water\"", "\"UI\""), "p.json: layer 'UI' is named twice"},
        {Replaced(good, "\"TransparentFX\",", ""), "p.json: field 'layers' must be an array of 32 strings"},
        {Replaced(good, "\"" + row0 + "\"", "\"10" + row0.substr(2) + "\""),
         "p.json: field 'collisionMatrix' is not symmetrical"},
        {Replaced(good, "\"" + row0 + "\"", "\"2" + row0.substr(1) + "\""),
         "p.json: field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters"},
        {Replaced(good, "\"dpi\"", "\"dpu\""), "p.json: unknown field 'dpu' in screen"},
        {Replaced(good, "\"width\": 1080", "\"width\": 10.5"),
         "p.json: field 'screen.width' must be a positive number"},
        {"{\"tags\": [\"Untagged\"]}", "p.json: missing field 'layers' in project settings"},
        {"{", "p.json: the text ends too early (line 1, column 2)"},
        {"{\n  \"tags\": [\"Untagged\",]\n}", "p.json: unexpected character (line 2, column 23)"},
        {std::string(200, '[') + std::string(200, ']'), "p.json: nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        try {
            // The second argument serves only as the name in messages; no such file is needed.
            ProjectSettings::Parse(c.text, "p.json");
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message().rfind(c.message, 0), 0u) << error.message();
        }
    }
    // A file that is not there is an IOError, kept apart from the InvalidDataError for bad
    // content.
    EXPECT_THROW(ProjectSettings::LoadFile(TestSupport::SourcePath("tests/engine/assets/data/none.json")),
                 Engine::IOError);

    // An oversized file fails on its size, before a byte of it is read.
    const TestSupport::TestTempFolder folder("vg-project");
    const auto big = folder.path() / "project.json";
    std::ofstream(big).put(' ');
    // Growing the file sets its length without writing 64 MB from here. One byte over the limit of
    // 64 * 1024 * 1024 = 67108864 is the smallest size that must be refused.
    std::filesystem::resize_file(big, Engine::ContentFile::MaxSize + 1);
    try {
        ProjectSettings::LoadFile(big);
        ADD_FAILURE() << "an oversized file loaded";
    } catch (const Engine::InvalidDataError& error) {
        EXPECT_EQ(error.message(), big.string() + ": larger than 67108864 bytes");
    }
}

TEST(TextTable, ReadsOneObjectOfTexts) {
    const auto table =
        Engine::TextTable::Parse(R"({"menu_play": "Play", "menu_shop": "Shop \u00e9"})", "en", "en.json");
    EXPECT_EQ(table.language(), "en");
    ASSERT_NE(table.Find("menu_play"), nullptr);
    EXPECT_EQ(*table.Find("menu_play"), "Play");
    EXPECT_EQ(*table.Find("menu_shop"), "Shop \xc3\xa9");
    EXPECT_EQ(table.Find("missing"), nullptr);
    EXPECT_EQ(table.size(), 2u);
}

TEST(TextTable, RejectsWhatIsNotAFlatTableOfTexts) {
    // Messages must match in full here. In the last case the second "a" opens at column 12, so the
    // error points to the repeated key and not to the first one.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["Play"])", "de.json: a text table must be an object of key to text"},
        {R"({"a": "x", "b": 3})", "de.json: text 'b' is not a string"},
        {R"({"a": {"nested": "x"}})", "de.json: text 'a' is not a string"},
        {R"({"a": "x", "a": "y"})", "de.json: key 'a' is given twice (line 1, column 12)"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Engine::TextTable::Parse(text, "de", "de.json");
            ADD_FAILURE() << "no error for " << text;
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

} // namespace
