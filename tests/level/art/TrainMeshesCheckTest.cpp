// The content check's view of the release's train looks: a set naming a
// mesh no flat mesh renderer knows, a set without a locomotive or cart, and
// content with no ramped set are refused naming the file and the mesh; the
// shipped looks pass.
#include "level/art/TrainMeshesCheck.h"

#include "SourceTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/art/LevelArtTypes.h"
#include "level/art/TrainMeshes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level::Art;
namespace fs = std::filesystem;

// Every database a test builds takes a pointer to this fixture's registry, so the art types are
// registered in the constructor, before a test body can load anything.
class TrainMeshesCheckTest : public ::testing::Test {
protected:
    TrainMeshesCheckTest() { LevelArtTypes::RegisterData(registry); }

    // A content folder holding one TrainMeshes file with these sets.
    fs::path Content(const std::string& name, const std::string& sets) {
        const fs::path root = fs::temp_directory_path() / "vellgate-train-meshes-check" / name;
        // The folder is emptied first, so a file left by an earlier run under the same name can't
        // be read in place of this one.
        fs::remove_all(root);
        fs::create_directories(root / "Level/Art");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a database opens the file.
        std::ofstream(root / "Level/Art/TrainMeshes.json")
            << R"({"type": "TrainMeshes", "fields": {"_trainMeshSets": [)" + sets + "]}}";
        return root;
    }
    std::vector<std::string> Messages(const fs::path& root) {
        Engine::AssetDatabase database(root, &registry);
        std::vector<std::string> messages;
        for (const auto& problem : TrainMeshesCheck::Run(database)) {
            // The file is checked here for each problem, so callers compare message texts only.
            EXPECT_EQ(problem.file, (root / "Level/Art/TrainMeshes.json").generic_string());
            messages.push_back(problem.message);
        }
        return messages;
    }

    Engine::TypeRegistry registry;
};

// Valid on its own, and it supplies the one ramp the content needs: a second set placed after it
// may leave _rampMeshes empty and still pass.
constexpr const char* Ramped =
    R"({"_name": "Freight", "_locomotiveMeshes": ["Cube"], "_cartMeshes": ["Cube"], "_rampMeshes": ["Quad"]})";

TEST_F(TrainMeshesCheckTest, EachBrokenSetIsNamedWithItsFieldAndMeshInItsFile) {
    struct Case {
        const char* name;
        std::string sets;
        std::vector<std::string> problems;
    };
    // Problems are compared as a whole list, so their order counts: the locomotive's comes before
    // the ramp's. That row gets no missing-ramp problem, since "Slope" is unknown but still fills
    // the list. The last row leaves _rampMeshes out altogether, which counts as having no ramp.
    const std::vector<Case> cases{
        {"fine",
         std::string(Ramped) + R"(, {"_name": "Commuter", "_locomotiveMeshes": ["Capsule"],
          "_cartMeshes": ["Cube", "Capsule"], "_rampMeshes": []})",
         {}},
        {"unknown cart mesh",
         std::string(Ramped) + R"(, {"_name": "Commuter", "_locomotiveMeshes": ["Capsule"],
          "_cartMeshes": ["Cube", "Wedge"], "_rampMeshes": []})",
         {"Train mesh set Commuter: _cartMeshes names an unknown mesh \"Wedge\"!"}},
        {"unknown ramp and locomotive",
         R"({"_name": "Freight", "_locomotiveMeshes": ["Engine"],
          "_cartMeshes": ["Cube"], "_rampMeshes": ["Slope"]})",
         {"Train mesh set Freight: _locomotiveMeshes names an unknown mesh \"Engine\"!",
          "Train mesh set Freight: _rampMeshes names an unknown mesh \"Slope\"!"}},
        {"no cart",
         R"({"_name": "Freight", "_locomotiveMeshes": ["Cube"], "_cartMeshes": [],
          "_rampMeshes": ["Quad"]})",
         {"Train mesh set Freight: _cartMeshes is empty!"}},
        {"no ramp anywhere",
         R"({"_name": "Commuter", "_locomotiveMeshes": ["Capsule"], "_cartMeshes": ["Cube"]})",
         {"No train mesh set has a ramp mesh!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = Content(c.name, c.sets);
        std::vector<std::string> expected;
        // A message carries its file too: path, colon, space, then the problem.
        for (const std::string& problem : c.problems)
            expected.push_back((root / "Level/Art/TrainMeshes.json").generic_string() + ": " + problem);
        EXPECT_EQ(Messages(root), expected);
        // The check and the release's own validation agree.
        Engine::AssetDatabase database(root, &registry);
        // ValidateMeshList gives a single bool, which has to be true exactly for the rows that
        // list no problems.
        EXPECT_EQ(TrainMeshes::ValidateMeshList(database.Load<TrainMeshes>("Level/Art/TrainMeshes")->_trainMeshSets),
                  c.problems.empty());
    }
}

TEST_F(TrainMeshesCheckTest, AnUnreadableFileIsOneProblemAndTheShippedLooksPass) {
    // The JSON is well formed, but _locomotiveMeshes holds a string where a list belongs, so
    // reading the field fails rather than a mesh lookup.
    const fs::path root = Content("unreadable", R"({"_name": "Freight", "_locomotiveMeshes": "Cube"})");
    const std::vector<std::string> messages = Messages(root);
    // An assert, because the next line indexes the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("TrainMeshes"), std::string::npos) << messages[0];

    Engine::AssetDatabase database(TestSupport::ContentRoot(), &registry);
    EXPECT_TRUE(TrainMeshesCheck::Run(database).empty());
}

} // namespace
