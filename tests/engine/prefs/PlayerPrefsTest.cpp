/*
 * Checks that preferences survive the trip to disk and back, and that damaged files and failed
 * writes lose as little as possible. The file tests share a fixture with its own folder: one
 * PlayerPrefs sets values and saves them as JSON, and a second one opened on the same path shows
 * what really reached the disk. Saving goes through a temp file, so some tests plant one to
 * imitate a crash or check that none is left behind. Tests of typing and error handling use no
 * storage or one in memory.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "TestTempFolder.h"
#include "engine/base/Errors.h"
#include "engine/prefs/AtomicFileWriter.h"
#include "engine/prefs/FilePrefsStorage.h"
#include "engine/prefs/MemoryPrefsStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

namespace fs = std::filesystem;
using Engine::FilePrefsStorage;
using Engine::PlayerPrefs;

// Lives as long as the fixture object that holds it. The test framework builds a new fixture for
// each test, so no test sees another's files.
class TempFolder {
public:
    const fs::path& path() const { return _folder.path(); }

private:
    TestSupport::TestTempFolder _folder{"vg-prefs"};
};

// Binary mode keeps line ends as they are, so contents can be compared byte for byte. A missing
// file reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary and closes at the end of the statement, so the text is in the file
// before the next line opens it. Existing contents are replaced.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class PlayerPrefsFile : public ::testing::Test {
protected:
    fs::path file() const { return _folder.path() / "prefs.json"; }
    // Builds new storage and new preferences on each call, so nothing is carried over in memory.
    // Loading is done by the time it returns, so loadError can be checked at once.
    std::unique_ptr<PlayerPrefs> Open() {
        return std::make_unique<PlayerPrefs>(std::make_shared<FilePrefsStorage>(file()));
    }

    TempFolder _folder;
};

TEST_F(PlayerPrefsFile, EveryTypeSurvivesSaveAndReload) {
    // JSON has no number literals for NaN and the infinities, so these values test that the file
    // format has its own way of keeping them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    {
        auto prefs = Open();
        // A file that does not exist yet is a normal first start, not a load error.
        EXPECT_EQ(prefs->loadError(), "");
        prefs->SetInt("clearSaveGame", 1);
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->SetInt("max", std::numeric_limits<int>::max());
        prefs->SetFloat("ratio", 0.1f);
        prefs->SetFloat("nan", nan);
        prefs->SetFloat("inf", inf);
        prefs->SetFloat("-inf", -inf);
        // The value is JSON text itself, so its quotes must be escaped on writing and come back
        // unchanged.
        prefs->SetString("logDataOverrides", R"({"settings":[{"tag":"Shop","level":3}]})");
        prefs->SetString("unicode", "Zoë \xe2\x82\xac \xf0\x9f\x98\x80");
        prefs->SetString("", "empty key");
        prefs->Save();
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->loadError(), "");
    EXPECT_EQ(prefs->GetInt("clearSaveGame"), 1);
    EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
    // Compared for exact equality: the written digits must lead back to the very same float, not
    // to a near one.
    EXPECT_EQ(prefs->GetFloat("ratio"), 0.1f);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("inf"), inf);
    EXPECT_EQ(prefs->GetFloat("-inf"), -inf);
    EXPECT_EQ(prefs->GetString("logDataOverrides"), R"({"settings":[{"tag":"Shop","level":3}]})");
    EXPECT_EQ(prefs->GetString("unicode"), "Zoë \xe2\x82\xac \xf0\x9f\x98\x80");
    EXPECT_EQ(prefs->GetString(""), "empty key");
    EXPECT_FALSE(fs::exists(Engine::AtomicFileWriter::TempPathFor(file())));
}

// Files on players' devices were written tab-indented, with UTF-8 texts as
// they are and floats in their shortest double form: they still load.
TEST_F(PlayerPrefsFile, FilesOfTheEarlierLayoutStillLoad) {
    // 0.10000000149011612 is the float 0.1f widened to double. Narrowed back to float on loading,
    // it gives exactly 0.1f again.
    WriteText(file(),
              "{\n\t\"float\": {\n\t\t\"ratio\": 0.10000000149011612\n\t},\n\t\"int\": {\n\t\t\"coins\": 7\n\t},"
              "\n\t\"string\": {\n\t\t\"name\": \"Zo\xc3\xab\"\n\t}\n}");
    auto prefs = Open();
    EXPECT_EQ(prefs->loadError(), "");
    EXPECT_EQ(prefs->GetFloat("ratio"), 0.1f);
    EXPECT_EQ(prefs->GetInt("coins"), 7);
    EXPECT_EQ(prefs->GetString("name"), "Zo\xc3\xab");
}

TEST_F(PlayerPrefsFile, DeletionsAreSavedToo) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        prefs->Save();
        prefs->DeleteKey("a");
        // Deleting a key that does not exist is no error and leaves the others alone.
        prefs->DeleteKey("never-there");
        prefs->Save();
    }
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_EQ(prefs->GetInt("b"), 2);
        prefs->DeleteAll();
        prefs->Save();
    }
    EXPECT_FALSE(Open()->HasKey("b"));
}

TEST(PlayerPrefs, ReadingAsAnotherTypeGivesTheDefault) {
    // Without a storage the values live in memory only, which is enough for checking types.
    PlayerPrefs prefs(nullptr);
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 1.5f);
    prefs.SetString("s", "text");

    // Nothing is converted between types: the stored int 5 read as a float gives the caller's 2.5,
    // not 5.0. HasKey ignores the type and still finds the key.
    EXPECT_EQ(prefs.GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", 7), 7);
    EXPECT_EQ(prefs.GetString("f"), "");
    EXPECT_EQ(prefs.GetInt("s"), 0);
    EXPECT_EQ(prefs.GetFloat("s"), 0.0f);
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    EXPECT_TRUE(prefs.HasKey("i"));

    // Writing another type replaces the key's type.
    prefs.SetString("i", "now text");
    // A key has one type at a time, so the int 5 is gone after the text is set, and reading it as
    // an int falls back to -1.
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST(PlayerPrefs, RejectsTextThatIsNotUtf8) {
    PlayerPrefs prefs(nullptr);
    try {
        // The byte 0xff occurs nowhere in valid UTF-8. The error has to name the argument at
        // fault, so it is caught here and not merely expected.
        prefs.SetString("k", "\xff\xfe");
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.paramName(), "value");
    }
    // Keys are held to the same rule: 0xc3 opens a two-byte sequence whose second byte is missing.
    EXPECT_THROW(prefs.SetString("\xc3", "v"), Engine::ArgumentError);
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST_F(PlayerPrefsFile, SaveCutShortBeforeRenameKeepsTheOldFile) {
    {
        auto prefs = Open();
        prefs->SetInt("coins", 10);
        prefs->Save();
    }
    // As if the process died after writing half of the next save's temp file.
    const auto temp = Engine::AtomicFileWriter::TempPathFor(file());
    // The half-written text is not valid JSON, so reading it by mistake would show up as a load
    // error. Opening must use the old file and remove this one.
    WriteText(temp, R"({"int": {"coins": 2)");

    auto prefs = Open();
    EXPECT_EQ(prefs->loadError(), "");
    EXPECT_EQ(prefs->GetInt("coins"), 10);
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(PlayerPrefsFile, TempFileWithoutAnyOldFileIsIgnored) {
    // The temp file is complete and readable this time, yet it still does not count: a save takes
    // effect only with the rename.
    WriteText(Engine::AtomicFileWriter::TempPathFor(file()), R"({"int": {"coins": 20}})");
    auto prefs = Open();
    EXPECT_EQ(prefs->loadError(), "");
    EXPECT_FALSE(prefs->HasKey("coins"));
}

// Each parameter pairs a file's text with a piece of the error message expected for it.
class CorruptPrefsFile : public PlayerPrefsFile,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(CorruptPrefsFile, StartsEmptyReportsAndKeepsTheFileUntilTheNextSave) {
    const auto& [text, reason] = GetParam();
    WriteText(file(), text);

    auto prefs = Open();
    // The message must name both the file and the reason, so that a report from a player can be
    // acted on.
    EXPECT_NE(prefs->loadError().find(file().string()), std::string::npos) << prefs->loadError();
    EXPECT_NE(prefs->loadError().find(reason), std::string::npos) << prefs->loadError();
    EXPECT_FALSE(prefs->HasKey("a"));
    // Loading leaves the damaged file untouched, byte for byte, so its contents can still be
    // recovered until a save replaces it.
    EXPECT_EQ(ReadText(file()), text);

    prefs->SetInt("a", 3);
    prefs->Save();
    auto reopened = Open();
    EXPECT_EQ(reopened->loadError(), "");
    EXPECT_EQ(reopened->GetInt("a"), 3);
}

// 4294967296 is 2 to the power of 32 and must be refused, not cut down to 0. A key may appear in
// one section only, since its type would otherwise be unclear. In the last case six arrays inside
// two objects reach a depth of eight, and the depth is reported before the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPrefsFile,
    ::testing::Values(std::pair{"{\"int\": {\"a\": 1", "Unexpected end of JSON input"},
                      std::pair{"[1, 2]", "the root is not an object"},
                      std::pair{R"({"bool": {"a": true}})", "unknown section 'bool'"},
                      std::pair{R"({"int": [1]})", "section 'int' is not an object"},
                      std::pair{R"({"int": {"a": "1"}})", "int preference 'a' is not a 32-bit integer"},
                      std::pair{R"({"int": {"a": 4294967296}})", "int preference 'a' is not a 32-bit integer"},
                      std::pair{R"({"int": {"a": 1.5}})", "int preference 'a' is not a 32-bit integer"},
                      std::pair{R"({"float": {"a": "fast"}})", "float preference 'a' is not a number"},
                      std::pair{R"({"string": {"a": 2}})", "string preference 'a' is not a string"},
                      std::pair{R"({"int": {"a": 1}, "string": {"a": "b"}})", "preference 'a' is stored twice"},
                      std::pair{R"({"int": {"a": [[[[[[1]]]]]]}})", "nesting is deeper"}));

// Replaces just the sync step of the writer with one that throws, so the rest of a save runs as
// usual up to that point.
class FailingSync : public Engine::AtomicFileWriter {
protected:
    void SyncFile(int, const fs::path& path) override { throw Engine::IOError("Cannot sync '" + path.string() + "'"); }
};

TEST_F(PlayerPrefsFile, FailedSyncFailsTheSaveAndLeavesTheOldFile) {
    {
        auto prefs = Open();
        prefs->SetInt("coins", 10);
        prefs->Save();
    }
    const std::string before = ReadText(file());

    PlayerPrefs prefs(std::make_shared<FilePrefsStorage>(file(), std::make_shared<FailingSync>()));
    prefs.SetInt("coins", 99);
    // The error has to reach the caller of Save. The old file stays as it was, the temp file is
    // cleared away, and memory keeps 99, so the save can be tried again.
    EXPECT_THROW(prefs.Save(), Engine::IOError);
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_FALSE(fs::exists(Engine::AtomicFileWriter::TempPathFor(file())));
    EXPECT_EQ(prefs.GetInt("coins"), 99);
}

TEST_F(PlayerPrefsFile, SaveCreatesTheFolder) {
    // Two folder levels are missing here, so creating only the last one would not be enough.
    PlayerPrefs prefs(std::make_shared<FilePrefsStorage>(_folder.path() / "a" / "b" / "prefs.json"));
    prefs.SetInt("k", 1);
    prefs.Save();
    EXPECT_TRUE(fs::exists(_folder.path() / "a" / "b" / "prefs.json"));
}

TEST(PlayerPrefs, FailedWriteIsReportedAndValuesStay) {
    // The test keeps its own handle to the storage so that it can switch failures on after the
    // preferences were built.
    auto storage = std::make_shared<Engine::MemoryPrefsStorage>();
    PlayerPrefs prefs(storage);
    prefs.SetInt("k", 1);
    storage->setFailWrites(true);
    EXPECT_THROW(prefs.Save(), Engine::IOError);
    EXPECT_EQ(prefs.GetInt("k"), 1);
    // No text at all, as opposed to an empty text: the failed write left nothing behind.
    EXPECT_EQ(storage->text(), std::nullopt);
}

TEST(PlayerPrefs, InstalledInstance) {
    PlayerPrefs::Install(std::make_shared<PlayerPrefs>(nullptr));
    PlayerPrefs::current().SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::current().GetInt("k"), 1);
    // The installed instance is shared by the whole process, so it is reset to keep this key out
    // of other tests. Afterwards current() still works and gives empty preferences.
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::current().HasKey("k"));
    EXPECT_THROW(PlayerPrefs::Install(nullptr), Engine::ArgumentNullError);
}

} // namespace
