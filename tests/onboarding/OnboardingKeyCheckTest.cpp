// The content check of the onboarding keys: a key outside the Onboarding
// folder (nameless at run time) is refused naming its file; the shipped
// keys pass.
#include "onboarding/OnboardingKeyCheck.h"

#include "SourceTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "onboarding/OnboardingTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Vellgate::Onboarding::OnboardingKeyCheck;

// Three files with the same content differ only in their folder, so the place alone decides. A key
// directly in Onboarding passes; one in a subfolder of it is refused just like one in Shop.
TEST(OnboardingKeyCheckTest, AKeyOutsideTheOnboardingFolderIsRefusedAndTheShippedKeysPass) {
    // Both databases get a pointer to this registry, so it is declared before them and outlives
    // them.
    Engine::TypeRegistry registry;
    Vellgate::Onboarding::RegisterOnboardingTypes(registry);
    const fs::path root = fs::temp_directory_path() / "vellgate-onboarding-key-check";
    // The folder name is the same on every run, so what an earlier run left is removed before the
    // files are written.
    fs::remove_all(root);
    fs::create_directories(root / "Onboarding/Deeper");
    fs::create_directories(root / "Shop");
    const char* key = R"({"type": "OnboardingSaveKey", "fields": {}})";
    std::ofstream(root / "Onboarding/Named.json") << key;
    std::ofstream(root / "Onboarding/Deeper/Nested.json") << key;
    std::ofstream(root / "Shop/Stray.json") << key;
    Engine::AssetDatabase database(root, &registry);
    const auto problems = OnboardingKeyCheck::Run(database);
    // Stops the test on any other count, since the next lines index into the list.
    ASSERT_EQ(problems.size(), 2u);
    // The problems are expected in path order, Onboarding before Shop, with files written with
    // forward slashes.
    EXPECT_EQ(problems[0].file, (root / "Onboarding/Deeper/Nested.json").generic_string());
    EXPECT_EQ(problems[1].file, (root / "Shop/Stray.json").generic_string());
    EXPECT_NE(problems[1].message.find("gets no name"), std::string::npos) << problems[1].message;

    Engine::AssetDatabase shipped(TestSupport::ContentRoot(), &registry);
    EXPECT_TRUE(OnboardingKeyCheck::Run(shipped).empty());
}

} // namespace
