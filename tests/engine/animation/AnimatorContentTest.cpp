// An animator controller written in content: read through the registry,
// shared by every animator that references it, and played by the Animator
// of an instantiated template (its clip events included).

#include "engine/animation/AnimationContentTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// States name their clip and their transitions name the destination state, so these strings must
// agree with each other. The event of "opening" sits exactly at the clip's length, 0.5 s, which
// tests that an event at the very end is not lost.
constexpr const char* ControllerJson = R"({
  "type": "AnimatorController",
  "fields": {
    "name": "Door",
    "parameters": [{"name": "open", "type": "Trigger"}, {"name": "speed", "type": "Float", "defaultFloat": 1.5}],
    "clips": [
      {"name": "closed", "length": 1, "loop": true},
      {"name": "opening", "length": 0.5, "events": [{"time": 0.5, "functionName": "Opened", "intParameter": 3}]}
    ],
    "states": [
      {"name": "Closed", "motion": "closed", "transitions": [{"destination": "Opening", "conditions": [{"mode": "If", "parameter": "open"}]}]},
      {"name": "Opening", "motion": "opening"}
    ]
  }
})";

// The animator refers to its controller by asset path, relative to the content root and without
// the file extension.
constexpr const char* TemplateJson = R"({
  "type": "Template",
  "root": {
    "id": 1, "name": "Door", "active": true,
    "components": [{"type": "Animator", "id": 2, "fields": {"_controller": {"$asset": "Door/DoorAnimator"}}}],
    "children": []
  }
})";

// Writes the two documents to a temporary folder and reads them back through a real asset
// database, with a registry of its own for each test.
class AnimatorContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("vg-animator-content-" + std::to_string(::getpid()));
        fs::create_directories(root / "Door");
        std::ofstream(root / "Door" / "DoorAnimator.json") << ControllerJson;
        std::ofstream(root / "Door" / "Door.json") << TemplateJson;
        runtime = std::make_unique<Engine::Runtime>();
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        database = std::make_unique<Engine::AssetDatabase>(root.string(), &registry);
        // Comes after the database because it also fills the database's component table, and
        // before the first load, which needs these types.
        Engine::AnimationContentTypes::Register(registry, database->components());
    }
    // Takes things down in reverse order of creation. The system was given the runtime's loop, so
    // it goes before the runtime, and the folder is removed once the database is gone.
    void TearDown() override {
        database.reset();
        system.reset();
        runtime.reset();
        fs::remove_all(root);
    }
    fs::path root;
    Engine::TypeRegistry registry;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(AnimatorContentTest, AControllerFromContentPlaysOnTheTemplatesAnimator) {
    const auto asset = database->Load<Engine::AnimatorControllerAsset>("Door/DoorAnimator");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->parameters.size(), 2u);
    EXPECT_EQ(asset->parameters[1].type, Engine::AnimatorController::ParameterType::Float);
    EXPECT_EQ(asset->controller(), asset->controller()); // one shared controller

    Engine::SceneObject* door = Engine::SceneManager::active()->Instantiate(*database->LoadTemplate("Door/Door"));
    auto* animator = door->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares pointers: the instantiated animator uses the very controller of the loaded asset,
    // not an equal copy.
    ASSERT_EQ(animator->runtimeAnimatorController(), asset->controller());
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    // The first state listed is entered without a frame having run.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Closed");

    std::vector<int> opened;
    // The subscription is held in a local so that it lasts through the frames below.
    auto events = animator->animationEvent().Subscribe([&](const Engine::AnimatorController::Event& e) {
        if (e.functionName == "Opened") opened.push_back(e.intParameter);
    });
    animator->SetTrigger("open");
    // At 1/60 s a frame, 40 frames are about 0.67 s, enough to take the transition and pass the
    // end of the 0.5 s clip.
    runtime->RunFrames(40);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Opening");
    // The clip does not loop, so its event arrives once, with the integer written in the content.
    EXPECT_EQ(opened, std::vector<int>{3});
}

} // namespace
