// The level on the track generated from the content's chunk templates,
// run for ten minutes at a fixed speed: distance, how many chunks are live,
// the floating origin and the pools stay where they should.
#include "../character/RunnerFixture.h"
#include "NoRun.h"
#include "core/app/RoutineUtil.h"
#include "core/CoreTypes.h"
#include "core/pools/PoolFactory.h"
#include "engine/animation/AnimationContentTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/PhysicsContentTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "interactables/InteractablesTypes.h"
#include "interactables/Obstacle.h"
#include "level/LevelTypes.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/SequentialRunRules.h"
#include "run/RunTypes.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"
#include "run/level/RunLevelGenerationContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace RunnerTest;
using Vellgate::Run::Level::GenericGenerationStack;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::LevelData;
using Vellgate::Run::Level::RunLevelGenerationContext;

// A run whose level is the one under test.
class RunOf final : public NoRun {
public:
    Vellgate::Run::Level::ILevel* level() const override { return subject; }
    // Not owned. It stays null until the test has built its level, and has to be set before
    // StartGeneration hands this run to the level.
    Vellgate::Run::Level::ILevel* subject = nullptr;
};

// Builds the generation stack from the real content for each test and takes it down again. The
// level itself is made in the test body, from the members kept here.
class GeneratedTrackTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        database = std::make_unique<Engine::AssetDatabase>("content");
        // Types and components are registered before FromContent, because the chunk templates it
        // works from carry these components.
        Engine::PhysicsContentTypes::Register(Engine::TypeRegistry::Default(), database->components());
        Engine::AnimationContentTypes::Register(Engine::TypeRegistry::Default(), database->components());
        Vellgate::Core::RegisterCoreTypes(Engine::TypeRegistry::Default());
        Vellgate::Interactables::RegisterInteractablesTypes(Engine::TypeRegistry::Default());
        Vellgate::Interactables::RegisterInteractablesComponents(Engine::TypeRegistry::Default(), database->components());
        Vellgate::Level::RegisterLevelTypes(Engine::TypeRegistry::Default());
        Vellgate::Level::RegisterLevelComponents(Engine::TypeRegistry::Default(), database->components());
        Vellgate::Run::RegisterRunTypes(Engine::TypeRegistry::Default());
        Vellgate::Run::RegisterRunComponents(database->components());
        data._characterTemplate = runnerTemplate;
        // The floating origin moves after this many units; the bound on the runner's z in the test
        // is built on it.
        data._worldResetDistance = 1000.0f;
        GenericGenerationStack::Services services;
        // The services hold plain addresses of fixture members, so the stack must be gone before
        // those members are. TearDown sees to that.
        services.gameSpeedProvider = &speed;
        services.gameData = &gameData;
        stack = GenericGenerationStack::FromContent(*database, &data, 2, services);
        // The rules are built from the stack's own sequential chunk list, so they can be set only
        // once the stack exists.
        stack->generator().setGenerationRules(
            std::make_shared<Vellgate::Level::Generation::SequentialRunRules>(stack->sequentialChunkList()));
    }
    void TearDown() override {
        // Goes from user to used: the level refers to the stack's generator, so it goes first,
        // then the stack, then the static routine and pool state, and last the templates the pools
        // were made from. The level may be null if the test stopped before making it.
        if (level) level->Destroy();
        level.reset();
        stack.reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
        database->UnloadTemplates();
        RunnerFixture::TearDown();
    }

    // Lengths of the content's chunks.
    std::pair<float, float> ShortestAndLongest() const {
        // The start values lose to the first chunk measured. With no pools at all they would come
        // back unchanged, the largest float and 0.
        float shortest = std::numeric_limits<float>::max(), longest = 0.0f;
        for (const auto& [id, pool] : stack->spawner().levelChunkPools()) {
            // Measures the pool's template, so no instance is spawned for it. The result is used
            // without a null check: each pooled template must carry a LevelChunk.
            auto* chunk = pool->poolData().template_->GetComponent<Vellgate::Level::LevelChunk>();
            shortest = std::min(shortest, chunk->length());
            longest = std::max(longest, chunk->length());
        }
        return {shortest, longest};
    }

    std::unique_ptr<Engine::AssetDatabase> database;
    FixedSpeed speed;
    LevelData data;
    std::shared_ptr<GenericGenerationStack> stack;
    std::unique_ptr<Level> level;
    RunOf run;
};

TEST_F(GeneratedTrackTest, TenMinutesAtAFixedSpeedStayWithinTheirBounds) {
    constexpr float Step = 0.02f;
    // 50 steps of 0.02 make a second, so this is 30000 steps for 600 seconds.
    constexpr int Steps = 600 * 50;
    level = std::make_unique<Level>(data, stack->generator(), speed, &powerups, nullptr, nullptr, &gameData, &gameTime,
                                    nullptr);
    run.subject = level.get();
    level->StartGeneration(run, nullptr);
    level->runner().ToggleCharacterController(true);

    const auto [shortest, longest] = ShortestAndLongest();
    const float spawnDistance = RunLevelGenerationContext::DefaultSpawnDistance;
    // As many of the shortest chunk as fit in the spawn distance, plus three to spare. With a
    // distance of 100 and a shortest chunk of 20, for instance, the bound is 100 / 20 + 3 = 8.
    const auto liveBound = static_cast<std::size_t>(spawnDistance / shortest + 3.0f);
    // The runner may pass the reset distance by up to one chunk and one step before the origin
    // moves; at 12.5 units per second a step is 0.25.
    const float zBound = data.worldResetDistance() + longest + speed.speed * Step;
    std::size_t mostLive = 0;
    float furthestZ = 0.0f;
    int instancesAfterWarmUp = -1;
    // What is measured is the track, not the runner's dodging: the barriers
    // of every chunk that comes live are taken out of its way.
    std::vector<Vellgate::Interactables::Obstacle*> obstacles;
    // No spawn count equals -1, so the chunks laid down by StartGeneration are cleared before the
    // first step.
    int chunksSeen = -1;
    for (int i = 0; i < Steps; ++i) {
        // Compares the running count of spawns, not of instances, so a chunk reused from its pool
        // is cleared again too. Scanning before the step means new barriers are gone before the
        // runner moves on.
        if (stack->generator().chunksSpawned() != chunksSeen) {
            chunksSeen = stack->generator().chunksSpawned();
            Engine::SceneObject::FindObjectsOfType(obstacles);
            for (auto* obstacle : obstacles) obstacle->sceneObject()->SetActive(false);
        }
        level->FixedUpdate(Step, true);
        runtime->RunFrame();
        mostLive = std::max(mostLive, stack->generator().availableChunkPaths().size());
        // Absolute, because the moving origin lets the runner's z lie on either side of 0.
        furthestZ = std::max(furthestZ, std::fabs(level->runner().transform()->position().z));
        // Sampled after one minute of simulated time; the nine minutes that follow must run on the
        // instances made by then.
        if (i == 60 * 50) instancesAfterWarmUp = stack->spawner().pooledInstanceCount();
    }

    const int distance = static_cast<int>(gameData.ConvertWorldUnitsToRunDistance(level->totalDistance()));
    // 12.5 × 600 / 3 = 2500 metres. Both sides are cut to whole numbers, so a tiny rounding error
    // over 30000 sums can show up as a difference of 1.
    EXPECT_NEAR(distance, static_cast<int>(12.5f * 600.0f / 3.0f), 1);
    EXPECT_LE(mostLive, liveBound);
    // mostLive is read between steps and can miss a peak in the middle of one, so the generator's
    // own peak has to keep to the bound as well.
    EXPECT_LE(static_cast<std::size_t>(stack->generator().peakLiveChunks()), liveBound);
    EXPECT_LE(furthestZ, zBound);
    EXPECT_EQ(stack->spawner().pooledInstanceCount(), instancesAfterWarmUp) << "no instance made after warm-up";
    // 7500 is the distance in world units, 12.5 × 600. Dividing by the longest chunk gives about
    // the fewest chunks that could cover it.
    EXPECT_GT(stack->generator().chunksSpawned(), 7500 / static_cast<int>(longest));
}

} // namespace
