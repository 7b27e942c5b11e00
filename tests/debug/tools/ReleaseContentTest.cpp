// What a release build makes of the development tools' content: a data
// file of a development-only type is rejected by the content check, the
// development folder is neither checked nor loadable, and release content
// that refers into it fails. A development build loads the same folder.
#include "debug/DebugTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vellgate::Debug {
namespace {

namespace fs = std::filesystem;

// Gives a test its own content folder on disk, with a development part and an ordinary part. The
// tests write small JSON files there and open an asset database on the folder, so the rules are
// checked against real files.
class ReleaseContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("vg-release-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder's name is made of the seed and the test's name, so a run with the same seed
        // would meet files left by one that was cut short.
        fs::remove_all(root);
        fs::create_directories(root / "Development" / "Debug");
        fs::create_directories(root / "Tools");
    }
    void TearDown() override { fs::remove_all(root); }
    // The stream creates no folders, so `relative` has to lie in one that SetUp made.
    void Write(const fs::path& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    fs::path root;
};

#ifndef VG_DEVELOPMENT_BUILD
TEST_F(ReleaseContentTest, ADevelopmentOnlyTypeAndAReferenceIntoTheDevelopmentFolderAreRejected) {
    // The same content is written to both folders, so that the place is the only difference
    // between the two files.
    Write("Development/Debug/DebugResources.json", R"({"type": "DebugResources", "fields": {}})");
    Write("Tools/Resources.json", R"({"type": "DebugResources", "fields": {}})");
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(root, &registry);
    // Both registrations are called in a release build too; the loop at the end shows that they
    // add none of the listed names.
    RegisterDebugTypes(registry);
    RegisterDebugComponents(database.components());
    ASSERT_FALSE(database.loadsDevelopmentContent());

    const auto problems = Engine::ContentCheck::Run(database);
    ASSERT_EQ(problems.size(), 1u) << "the development folder is not checked";
    EXPECT_NE(problems[0].file.find("Tools/Resources.json"), std::string::npos);
    EXPECT_NE(problems[0].message.find("DebugResources"), std::string::npos) << problems[0].message;

    // The file is on disk, so the answer comes from the folder's rule and not from a missing file.
    EXPECT_FALSE(database.Exists("Development/Debug/DebugResources"));
    EXPECT_THROW(database.LoadAsset("Development/Debug/DebugResources"), Engine::ArgumentError);

    // None of the development tools is a type of a release build.
    for (const char* name : {"Utility.Console", "Diagnostics.Console", "KeyboardShortcutBehaviour", "FpsOverlayToggle",
                             "PerformanceMonitor", "DebugResources", "CelebrationDebugResources", "CardsDebugResources",
                             "UnlockLootDebugResources"})
        EXPECT_EQ(registry.FindByName(name), nullptr) << name;
}
#endif

TEST_F(ReleaseContentTest, TheDevelopmentFolderLoadsOnlyWhereDevelopmentContentIsOn) {
    Write("Development/Debug/Text.json", R"({"type": "TextAsset", "fields": {}})");
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(root, &registry);
#ifdef VG_DEVELOPMENT_BUILD
    EXPECT_TRUE(database.loadsDevelopmentContent());
#endif
    // Set by hand, so that the test means the same in a release build, where the switch starts
    // off.
    database.setLoadsDevelopmentContent(true);
    EXPECT_TRUE(database.Exists("Development/Debug/Text"));
    database.setLoadsDevelopmentContent(false);
    // Nothing on disk has changed since the check above; the switch is read on each question and
    // not once at construction.
    EXPECT_FALSE(database.Exists("Development/Debug/Text"));
    // The whole first folder name has to match: "Developments" merely begins with the same
    // letters.
    EXPECT_FALSE(Engine::AssetDatabase::IsDevelopmentPath("Developments/X"));
    EXPECT_TRUE(Engine::AssetDatabase::IsDevelopmentPath("Development/X"));
}

} // namespace
} // namespace Vellgate::Debug
