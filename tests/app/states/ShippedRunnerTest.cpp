// The shipped runner template, level and movement data, read from content
// with the game's own types (the template carries app components such as
// its sounds), on a hand-placed track: it runs, is made with its guard and
// recorder, and a resumed run starts with the guard at rest.
#include "../../run/character/RunnerFixture.h"
#include "../../run/level/NoRun.h"
#include "../../run/level/StraightTrack.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/generation/TestLevelGenerator.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/guard/CharacterFollowerGuard.h"
#include "run/guard/CharacterRecorder.h"
#include "run/level/GameData.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace RunnerTest;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::LevelData;

class ShippedRunnerTest : public RunnerFixture {
protected:
    Vellgate::Level::Generation::TestLevelGenerator generator;
    NoRun run;
};

TEST_F(ShippedRunnerTest, RunsTheHandPlacedTrack) {
    Engine::AssetDatabase database(TestSupport::ContentRoot());
    Vellgate::App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    std::shared_ptr<LevelData> shippedData = database.Load<LevelData>("Run/LevelData");
    std::shared_ptr<Vellgate::Run::Level::GameData> shippedGameData =
        database.Load<Vellgate::Run::Level::GameData>("Run/GameData");
    ASSERT_NE(shippedData, nullptr);
    ASSERT_NE(shippedGameData->characterMovementData(), nullptr);
    shippedGameData->InitData();
    EXPECT_GT(shippedGameData->characterMovementData()->normalJump.gravityAcceleration, 0.0f);
    EXPECT_EQ(shippedData->worldResetDistance(), 1000.0f);
    Vellgate::Run::Character::Character::InitializeType({[=] { return shippedGameData.get(); },
                                                         [this] { return &input; },
                                                         [this] { return &gameTime; },
                                                         [this] { return &powerups; },
                                                         {},
                                                         {},
                                                         {}});

    LayStraightTrack(generator, {50, 50});
    Level shipped(*shippedData, generator, speed, &powerups, nullptr, nullptr, shippedGameData.get(), &gameTime,
                  nullptr);
    std::vector<float> reported;
    auto sub = shipped.progressUpdated().Subscribe([&](float d) { reported.push_back(d); });
    shipped.StartGeneration(run, nullptr);
    shipped.runner().ToggleCharacterController(true);
    EXPECT_EQ(shipped.runner().sceneObject()->layer(), 9) << "layer Character";
    for (int i = 0; i < 300; ++i)
        shipped.FixedUpdate(0.02f, true);
    EXPECT_NEAR(reported.back(), 75.0f, 1e-2f);
    EXPECT_NEAR(shipped.runner().transform()->position().z, -1000.0f + 75.0f, 1e-2f);
    EXPECT_NEAR(shipped.runner().transform()->position().y, 0.0f, 0.1f) << "stays on the floor";
    // The shipped guard was made with the runner; its recorder samples each step.
    ASSERT_NE(shipped.characterFollower(), nullptr);
    ASSERT_NE(shipped.characterRecorder(), nullptr);
    EXPECT_EQ(shipped.characterFollower()->characterRecorder(), shipped.characterRecorder());
    // Sampled after the runner's own step, before the last step's move of 0.25.
    EXPECT_NEAR(shipped.characterRecorder()->latestZ(), shipped.runner().transform()->position().z - 10.25f, 1e-3f);
    ASSERT_NE(shipped.characterFollower()->followerRoot(), nullptr);
    EXPECT_TRUE(shipped.characterFollower()->followerRoot()->sceneObject()->activeSelf()) << "a new run's guard";
    shipped.Destroy();
    EXPECT_EQ(shipped.character(), nullptr);
    EXPECT_EQ(shipped.characterFollower(), nullptr);
    EXPECT_EQ(shipped.characterRecorder(), nullptr);

    // A resumed run starts with its guard at rest, hidden.
    LayStraightTrack(generator, {50, 50});
    Vellgate::Persistence::Save::ResumeRunSaveData resumeRecord;
    run.resume = &resumeRecord;
    Level resumed(*shippedData, generator, speed, &powerups, nullptr, nullptr, shippedGameData.get(), &gameTime,
                  nullptr);
    resumed.StartGeneration(run, nullptr);
    run.resume = nullptr;
    ASSERT_NE(resumed.characterFollower(), nullptr);
    EXPECT_FALSE(resumed.characterFollower()->followerRoot()->sceneObject()->activeSelf());
    EXPECT_FALSE(resumed.characterFollower()->isFollowing());
    resumed.Destroy();
    database.UnloadTemplates();
}

} // namespace
