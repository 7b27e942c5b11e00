// The content check refuses a shipped template that places a development
// read-out or gives the pause popup a debug button, naming file and object.

#include "ui/run/DevelopmentEntryPointsCheck.h"

#include "TestTempFolder.h"
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Vellgate::Tests {
namespace {

// Builds a template whose root Hud has one child, Meters, carrying a single component of the given
// type. The fields text is pasted between braces unescaped, so it must be empty or valid JSON
// members.
std::string Template(const std::string& componentType, const std::string& fields) {
    return R"({"type": "Template", "root": {"id": 1, "name": "Hud", "components": [], "children": [)"
           R"({"id": 2, "name": "Meters", "components": [{"type": ")" +
           componentType + R"(", "id": 3, "fields": {)" + fields + R"(}}], "children": []}]}})";
}

TEST(DevelopmentEntryPointsCheck, AShippedTemplateWithADevelopmentEntryPointIsRefused) {
    struct Row {
        const char* name;
        std::string json;
        // A part of the expected message, not the whole text.
        const char* problem; // none: accepted
    };
    const Row rows[] = {
        {"a run meter's read-out", Template("DistanceInGameElement", ""), "Hud/Meters places the development read-out"},
        {"the pause popup's debug button", Template("PausePopup", R"("_debugButtonTemplate": {"$obj": 9})"),
         "gives the pause popup a debug button template"},
        {"a pause popup without one", Template("PausePopup", R"("_debugButtonTemplate": null)"), nullptr},
        {"an ordinary label", Template("Label", ""), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::TestTempFolder root("vg-dev-entry-points");
        std::filesystem::create_directories(root.path() / "UI/Screens");
        // The temporary stream closes at the end of this statement, so the JSON is fully written
        // before the database is opened. The folders must exist first, since a stream does not
        // create them.
        std::ofstream(root.path() / "UI/Screens/Hud.json") << row.json;
        Engine::AssetDatabase database(root.path());
        const auto problems = UI::Run::DevelopmentEntryPointsCheck::Run(database);
        if (!row.problem) {
            EXPECT_TRUE(problems.empty());
            // An accepted row has no problem to index and no text to search for.
            continue;
        }
        // Stops the test here unless there is exactly one problem, which keeps the indexing below
        // valid.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].file.find("Hud.json"), std::string::npos);
        EXPECT_NE(problems[0].message.find(row.problem), std::string::npos) << problems[0].message;
    }
}

} // namespace
} // namespace Vellgate::Tests
