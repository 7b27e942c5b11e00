// A whole seeded run, headless: the shipped runner on the track generated
// from the content's chunk templates (chunks with their pickups, from the
// content's pickup pools, spawned as they are placed, taken by the runner
// and despawned as they are passed), one physics step per
// 60 Hz frame at 12.5 units/s with the content's collision layers, steered
// by the autopilot's look ahead (its swipes go through the input handler),
// the engine's frame with the routines that grow the track, and the run
// data's distance and score the in-run screen reads; every chunk is dressed
// with the content's art blocks. Ten simulated minutes per iteration, every
// obstacle in place.
//
// Reports simulated frames per second, the 99th-percentile frame time, the
// allocations per frame once the run is in its steady state (after the
// first simulated minute, when every pool has its instances; frames that
// spawn chunks included), the chunks spawned after it, and the runner's
// deaths (a death ends the iteration's run early). The steady frames must
// allocate nothing: any allocation there fails the benchmark, and
// VG_TRACE_ALLOCATIONS=1 writes each one's call stack to stderr.

#include "SourceTree.h"
#include "allocation/AllocationCounter.h"
#include "analytics/SingleRunAnalytics.h"
#include "app/root/GameTypes.h"
#include "app/states/AutopilotSteering.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "core/values/IEventVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/KeycardPickup.h"
#include "interactables/KeycardPickupReaction.h"
#include "interactables/PoolDataCollection.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupPickupReaction.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpeedSuitPickup.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/generation/SequentialRunRules.h"
#include "run/IRun.h"
#include "run/PickupRunContext.h"
#include "run/RunData.h"
#include "run/character/Character.h"
#include "run/input/InputHandler.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Vellgate::Run;

class FixedSpeed final : public Level::IGameSpeedProvider {
public:
    Engine::EventView<float> onGameSpeedChanged() override { return _changed.view(); }
    Engine::EventView<float> onRunningSpeedChanged() override { return _changed.view(); }
    float gameSpeed() const override { return Speed; }
    float preOverrideGameSpeed() const override { return Speed; }
    float runningSpeed() const override { return Speed; }
    void OverrideGameSpeed(float, float) override {}
    void OverrideGameSpeedContinuously(float) override {}
    void EndOverride(float) override {}
    float minSpeed() const override { return Speed; }
    float maxSpeed() const override { return Speed; }
    float normalizedSpeed() const override { return 0.0f; }
    float EstimatedRunSpeedForTime(float) const override { return Speed; }

    static constexpr float Speed = 12.5f;

private:
    Engine::Event<float> _changed;
};

class BenchRun final : public IRun {
public:
    const std::string& runId() const override { return _id; }
    GameMode* gameMode() const override { return nullptr; }
    Level::ILevel* level() const override { return subject; }
    IRunData* runData() const override { return data; }
    Vellgate::Economy::IMicroMissions* microMissions() const override { return nullptr; }
    const Vellgate::Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return nullptr; }
    void IncreaseScoreBoost(float) override {}
    void DecreaseScoreBoost(float) override {}
    void EndRun() override {}

    Level::ILevel* subject = nullptr;
    IRunData* data = nullptr;

private:
    std::string _id = "bench";
};

// The powerup pickups react as in the game, hiding when touched; with no
// powerup services here they start no powerup.
template <class... TPickup>
void HidePowerupPickupsWhenTouched() {
    (TPickup::setReactionProvider(
         [reaction = std::make_shared<
              Vellgate::Interactables::PowerupPickupReaction<Vellgate::Interactables::Powerup, TPickup>>(
              nullptr, nullptr, nullptr)] { return reaction; }),
     ...);
}

void BM_GeneratedRun(benchmark::State& state) {
    constexpr int Frames = 600 * 60;
    constexpr int WarmUpFrames = 60 * 60;
    constexpr float Step = 1.0f / 60.0f;
    Engine::Console::setEcho(false);
    // VG_TRACE_ALLOCATIONS=1 writes the stack of every steady allocation.
    const char* trace = std::getenv("VG_TRACE_ALLOCATIONS");
    const bool traceSteadyAllocations = trace && *trace && *trace != '0';

    double simulatedSeconds = 0.0, simulatedFrames = 0.0, p99 = 0.0, steadyAllocations = 0.0, steadyFrames = 0.0;
    int distance = 0, steadyChunks = 0, deaths = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Random::ResetShared(1);
        Engine::Time::Reset();
        auto runtime = std::make_unique<Engine::Runtime>();
        auto physics = std::make_unique<Engine::PhysicsWorld>();
        Engine::AssetDatabase database(TestSupport::ContentRoot());
        physics->SetCollisionMatrix(database.projectSettings());
        Vellgate::App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        std::shared_ptr<Level::LevelData> levelData = database.Load<Level::LevelData>("Run/LevelData");
        std::shared_ptr<Level::GameData> gameData = database.Load<Level::GameData>("Run/GameData");
        gameData->InitData();
        Level::GameTime gameTime(1.0f);
        auto powerups = std::make_shared<Vellgate::Interactables::PowerupHandler>();
        // The pickup pools as the loading state makes them, and the coins'
        // reaction the runner's detections reach.
        database.Load<Vellgate::Interactables::PoolDataCollection>("Interactables/PoolDataCollection")->CreatePools();
        auto pickupContext = std::make_shared<PickupRunContext>(nullptr, nullptr, nullptr);
        auto reaction =
            std::make_shared<Vellgate::Interactables::CurrencyPickupReaction>(powerups, pickupContext, nullptr);
        Vellgate::Interactables::CoinPickup::setReactionProvider([reaction] { return reaction; });
        Vellgate::Interactables::FiveCoinPickup::setReactionProvider([reaction] { return reaction; });
        // A keycard hides when touched, as the game's reaction has it.
        Vellgate::Interactables::KeycardPickup::setReactionProvider(
            [keycard = std::make_shared<Vellgate::Interactables::KeycardPickupReaction>()] { return keycard; });
        {
            using namespace Vellgate::Interactables;
            HidePowerupPickupsWhenTouched<CoinMagnetPickup, CoinMultiplierPickup, ScoreBoostPickup, DoubleJumpPickup,
                                          SlowFallPickup, SpeedSuitPickup, PowerGlovesPickup, ShieldPickup>();
        }
        FixedSpeed speed;
        std::shared_ptr<Vellgate::Level::Art::ArtblockChunkData> artblocks =
            database.Load<Vellgate::Level::Art::ArtblockChunkData>("Level/Art/ArtblockChunkData");
        auto dressing = std::make_unique<Vellgate::Level::Art::ArtblockGeneration>(artblocks.get(), nullptr, nullptr,
                                                                                   nullptr, nullptr);
        Vellgate::Level::Art::ArtblockContainer::InitializeType([&dressing] { return dressing.get(); });
        Input::InputHandler input;
        Vellgate::App::States::AutopilotSteering steering;
        Character::Character::InitializeType({[&] { return gameData.get(); },
                                              [&] { return &input; },
                                              [&] { return &gameTime; },
                                              [&] { return powerups.get(); },
                                              {},
                                              {},
                                              {}});
        {
            Level::GenericGenerationStack::Services services;
            services.gameSpeedProvider = &speed;
            services.gameData = gameData.get();
            auto stack = Level::GenericGenerationStack::FromContent(database, levelData.get(), 2, services);
            stack->generator().setGenerationRules(
                std::make_shared<Vellgate::Level::Generation::SequentialRunRules>(stack->sequentialChunkList()));
            RunData runData(nullptr, std::make_shared<Vellgate::Analytics::SingleRunAnalytics>(), gameData, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
            Level::Level level(*levelData, stack->generator(), speed, powerups.get(), nullptr, nullptr, gameData.get(),
                               &gameTime, nullptr);
            BenchRun run;
            run.subject = &level;
            run.data = &runData;
            Engine::Subscription progress =
                level.progressUpdated().Subscribe([&](float units) { runData.SetTotalDistanceRun(units); });
            level.StartGeneration(run, nullptr);
            level.runner().ToggleCharacterController(true);
            level.runner().SetInputAllowed(true);

            std::vector<double> frameTimes;
            frameTimes.reserve(Frames);
            long long allocationsAtWarmUp = 0;
            int chunksAtWarmUp = 0, hud = 0, frames = 0, lastSwipe = -2;
            state.ResumeTiming();
            for (int frame = 0; frame < Frames && level.runner().alive(); ++frame, ++frames) {
                if (frame == WarmUpFrames) {
                    allocationsAtWarmUp = Vellgate::Testing::AllocationCount();
                    if (traceSteadyAllocations) Vellgate::Testing::TraceAllocations(true);
                    chunksAtWarmUp = stack->generator().chunksSpawned();
                }
                const auto start = std::chrono::steady_clock::now();
                // A swipe lasts a frame, as the autopilot's keys do.
                if (frame >= lastSwipe + 2) {
                    const auto action = steering.Decide(level.runner());
                    if (action != Vellgate::App::States::AutopilotSteering::Action::None) {
                        Vellgate::App::States::AutopilotSteering::Simulate(action, input);
                        lastSwipe = frame;
                    }
                }
                gameTime.Update(Step);
                level.FixedUpdate(Step, true);
                physics->Step();
                level.Update(Step);
                runtime->RunFrame();
                hud += runData.totalDistance().value() + runData.score().value();
                const auto end = std::chrono::steady_clock::now();
                frameTimes.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            }
            Vellgate::Testing::TraceAllocations(false);
            const long long allocations =
                frames > WarmUpFrames ? Vellgate::Testing::AllocationCount() - allocationsAtWarmUp : 0;
            state.PauseTiming();
            benchmark::DoNotOptimize(hud);
            steadyAllocations += static_cast<double>(allocations);
            steadyFrames += std::max(0, frames - WarmUpFrames);
            steadyChunks += stack->generator().chunksSpawned() - chunksAtWarmUp;
            if (!level.runner().alive()) ++deaths;
            std::vector<double> sorted = frameTimes;
            std::sort(sorted.begin(), sorted.end());
            p99 = std::max(p99, sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size()))]);
            double total = 0.0;
            for (double t : frameTimes)
                total += t;
            simulatedSeconds += total / 1000.0;
            simulatedFrames += frames;
            distance = runData.totalDistance().value();
            level.Destroy();
        }
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Level::Art::ArtblockContainer::ResetForTests();
        dressing.reset();
        Vellgate::Interactables::PoolDataCollection::ResetPickupClassesForTests();
        Character::Character::InitializeType({});
        database.UnloadTemplates();
        physics.reset();
        runtime.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames/s"] = simulatedFrames / simulatedSeconds;
    state.counters["p99 ms"] = p99;
    state.counters["allocs/frame"] = steadyFrames > 0.0 ? steadyAllocations / steadyFrames : -1.0;
    state.counters["distance"] = distance;
    state.counters["steady chunks"] = steadyChunks / runs;
    state.counters["deaths"] = deaths;
    if (steadyAllocations > 0.0) state.SkipWithError("the steady frames allocated; VG_TRACE_ALLOCATIONS=1 shows where");
}
BENCHMARK(BM_GeneratedRun)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
