// Ten minutes of a real run at a fixed 12.5 units/s: the content's runner,
// collision layers and chunk templates, every obstacle in place, steered by
// the autopilot's look ahead through the input handler. The runner lives
// through it, and the distance, the live chunks, the floating origin and
// the pools stay where they should; a fork grows its branch at its trigger.
//
// The runner keeps its place along the track for the first steps of each
// jump (until the jump has lifted it), so a run that jumps covers a little
// less than speed × time: the distance is held to the ground the runner
// covered (each jump's lag made up), and the shortfall to under
// one unit of run distance a jump.
#include "../../run/character/RunnerFixture.h"
#include "../../run/level/NoRun.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "app/states/AutopilotSteering.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/SequentialRunRules.h"
#include "run/level/AdSpace.h"
#include "run/level/GameTime.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"
#include "run/level/RunLevelGenerationContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using Vellgate::App::States::AutopilotSteering;
using Vellgate::Run::Level::GenericGenerationStack;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::RunLevelGenerationContext;

class RunOf final : public RunnerTest::NoRun {
public:
    Vellgate::Run::Level::ILevel* level() const override { return subject; }
    Vellgate::Run::Level::ILevel* subject = nullptr;
};

class AutopilotTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::ResetShared(1);
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        world = std::make_unique<Engine::PhysicsWorld>();
        database = std::make_unique<Engine::AssetDatabase>(TestSupport::ContentRoot());
        world->SetCollisionMatrix(database->projectSettings());
        Engine::TypeRegistry& types = Engine::TypeRegistry::Default();
        Vellgate::App::Root::RegisterGameTypes(types, database->components());
        data = database->Load<Vellgate::Run::Level::LevelData>("Run/LevelData");
        gameData = database->Load<Vellgate::Run::Level::GameData>("Run/GameData");
        gameData->InitData();
        Vellgate::Run::Character::Character::InitializeType({[this] { return gameData.get(); },
                                                             [this] { return &input; },
                                                             [this] { return &gameTime; },
                                                             [this] { return &powerups; },
                                                             {},
                                                             {},
                                                             {}});
        // The billboards the stack warms read no services of an earlier test's game.
        Vellgate::Run::Level::AdSpace::ResetTypeForTests();
        GenericGenerationStack::Services services;
        services.gameSpeedProvider = &speed;
        services.gameData = gameData.get();
        stack = GenericGenerationStack::FromContent(*database, data.get(), 2, services);
        stack->generator().setGenerationRules(
            std::make_shared<Vellgate::Level::Generation::SequentialRunRules>(stack->sequentialChunkList()));
    }
    void TearDown() override {
        if (level) level->Destroy();
        level.reset();
        stack.reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
        Vellgate::Run::Character::Character::InitializeType({});
        database->UnloadTemplates();
        world.reset();
        runtime.reset();
    }

    // The level on the generated track, the runner under its controller and
    // taking input.
    void StartLevel() {
        level = std::make_unique<Level>(*data, stack->generator(), speed, &powerups, nullptr, nullptr, gameData.get(),
                                        &gameTime, nullptr);
        run.subject = level.get();
        level->StartGeneration(run, nullptr);
        level->runner().ToggleCharacterController(true);
        level->runner().SetInputAllowed(true);
    }

    std::pair<float, float> ShortestAndLongest() const {
        float shortest = std::numeric_limits<float>::max(), longest = 0.0f;
        for (const auto& [id, pool] : stack->spawner().levelChunkPools()) {
            auto* chunk = pool->poolData().template_->GetComponent<Vellgate::Level::LevelChunk>();
            shortest = std::min(shortest, chunk->length());
            longest = std::max(longest, chunk->length());
        }
        return {shortest, longest};
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld> world;
    std::unique_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Vellgate::Run::Level::LevelData> data;
    std::shared_ptr<Vellgate::Run::Level::GameData> gameData;
    RunnerTest::FixedSpeed speed;
    Vellgate::Run::Level::GameTime gameTime{1.0f};
    Vellgate::Interactables::PowerupHandler powerups;
    Vellgate::Run::Input::InputHandler input;
    std::shared_ptr<GenericGenerationStack> stack;
    std::unique_ptr<Level> level;
    RunOf run;
};

TEST_F(AutopilotTrackTest, TenMinutesSteeredPastEveryObstacleStayWithinTheirBounds) {
    constexpr float Step = 0.02f;
    constexpr int Steps = 600 * 50;
    StartLevel();
    int deathType = -1, jumps = 0;
    Engine::Subscription death = level->runner().onDeath().Subscribe(
        [&](Vellgate::Run::Character::CollisionType type) { deathType = static_cast<int>(type); });
    Engine::Subscription jumped = level->runner().onJumpStarted().Subscribe([&] { ++jumps; });
    float shifted = 0.0f;
    Engine::Subscription reset = level->onWorldReset().Subscribe([&](Engine::Vector3 offset) { shifted += offset.z; });

    const auto [shortest, longest] = ShortestAndLongest();
    const float spawnDistance = RunLevelGenerationContext::DefaultSpawnDistance;
    // Past a fork both continuations grow to the spawn distance until the
    // runner's choice drops one.
    const auto liveBound = static_cast<std::size_t>(2.0f * (spawnDistance / shortest + 3.0f));
    const float zBound = data->worldResetDistance() + longest + speed.speed * Step;
    std::size_t mostLive = 0;
    float furthestZ = 0.0f, covered = 0.0f;
    // The track's distance and the ground covered, the last time the runner
    // was level with the track: a jump's lag is made up a few seconds after
    // it, so the ten minutes may end inside one.
    float settledDistance = 0.0f, settledCovered = 0.0f;
    int instancesAfterWarmUp = -1, swipes = 0, lastSwipe = -2, step = 0;
    AutopilotSteering steering;
    for (; step < Steps && level->runner().alive(); ++step) {
        // A swipe lasts a frame, as the autopilot's keys do.
        if (step >= lastSwipe + 2) {
            const AutopilotSteering::Action action = steering.Decide(level->runner());
            if (action != AutopilotSteering::Action::None) {
                AutopilotSteering::Simulate(action, input);
                lastSwipe = step;
                ++swipes;
            }
        }
        gameTime.Update(Step);
        const float zBefore = level->runner().transform()->position().z;
        level->FixedUpdate(Step, true);
        world->Step();
        runtime->RunFrame();
        // A floating-origin shift moves the runner with the world.
        covered += level->runner().transform()->position().z - zBefore - shifted;
        shifted = 0.0f;
        if (std::fabs(level->totalDistance() - covered) < 0.5f) {
            settledDistance = level->totalDistance();
            settledCovered = covered;
        }
        mostLive = std::max(mostLive, stack->generator().availableChunkPaths().size());
        furthestZ = std::max(furthestZ, std::fabs(level->runner().transform()->position().z));
        if (step == 60 * 50) instancesAfterWarmUp = stack->spawner().pooledInstanceCount();
    }

    ASSERT_EQ(step, Steps) << "the runner died (collision type " << deathType << ") after "
                           << static_cast<float>(step) * Step << " s";
    const int distance = static_cast<int>(gameData->ConvertWorldUnitsToRunDistance(level->totalDistance()));
    EXPECT_NEAR(static_cast<int>(gameData->ConvertWorldUnitsToRunDistance(settledDistance)),
                static_cast<int>(gameData->ConvertWorldUnitsToRunDistance(settledCovered)), 1);
    EXPECT_GT(settledCovered, 0.95f * covered) << "the runner is level with the track again late in the run";
    const int expected = static_cast<int>(12.5f * 600.0f / 3.0f);
    EXPECT_LE(distance, expected + 1);
    EXPECT_GE(distance, expected - 1 - jumps) << jumps << " jumps";
    EXPECT_GT(swipes, 0) << "the track asked for steering";
    EXPECT_LE(mostLive, liveBound);
    EXPECT_LE(static_cast<std::size_t>(stack->generator().peakLiveChunks()), liveBound);
    EXPECT_LE(furthestZ, zBound);
    EXPECT_EQ(stack->spawner().pooledInstanceCount(), instancesAfterWarmUp) << "no instance made after warm-up";
    EXPECT_GT(stack->generator().chunksSpawned(), 7500 / static_cast<int>(longest));
}

} // namespace

namespace {

// The content's fork chunk grows its branch when the runner reaches the
// branch's spawn trigger (its second exit waits for it), and throws the
// branch away once the runner passes the despawn trigger on the straight:
// a chunk stands at the branch's end, far to the right, for a while, and
// then no more.
TEST_F(AutopilotTrackTest, AForkGrowsItsBranchAtItsTriggerAndDropsItOnTheStraight) {
    constexpr float Step = 0.02f;
    StartLevel();
    AutopilotSteering steering;
    Vellgate::Level::LevelChunk* fork = nullptr;
    float triggerZ = 0.0f;
    int lastSwipe = -2, grownAt = -1, droppedAt = -1, step = 0;
    for (; step < 60 * 50 && level->runner().alive() && droppedAt < 0; ++step) {
        if (step >= lastSwipe + 2) {
            const AutopilotSteering::Action action = steering.Decide(level->runner());
            if (action != AutopilotSteering::Action::None) {
                AutopilotSteering::Simulate(action, input);
                lastSwipe = step;
            }
        }
        gameTime.Update(Step);
        level->FixedUpdate(Step, true);
        world->Step();
        runtime->RunFrame();
        float rightmost = 0.0f;
        for (const auto& [chunk, paths] : stack->generator().availableChunkPaths()) {
            rightmost = std::max(rightmost, chunk->transform()->position().x);
            if (!fork && chunk->exitConfigs() && chunk->exitConfigs()->size() == 2) {
                fork = chunk;
                triggerZ = (*chunk->exitConfigs())[1].spawnTriggerReference()->transform()->position().z;
            }
        }
        const float runnerZ = level->runner().transform()->position().z;
        if (grownAt < 0 && rightmost >= 30.0f) {
            grownAt = step;
            // The runner's capsule (radius 0.4) meets the box's
            // near face, half a unit before its centre.
            EXPECT_GE(runnerZ, triggerZ - 1.0f) << "not before the runner reaches the trigger";
        }
        if (grownAt >= 0 && rightmost < 30.0f) droppedAt = step;
    }
    ASSERT_NE(fork, nullptr) << "the sequence reaches a fork within a minute";
    EXPECT_GE(grownAt, 0) << "the branch never grew";
    EXPECT_GT(droppedAt, grownAt) << "the branch was never dropped";
}

} // namespace
