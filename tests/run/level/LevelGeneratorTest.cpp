// The level generator over the generic chunk spawner: passes, the spawn
// distance measured from a branch's start, the spawn cap per frame, spawn
// triggers, dead ends, world-transition spacing and termination.
#include "level/generation/LevelGenerator.h"

#include "../../level/generation/ChunkTemplates.h"
#include "../RunPowerups.h"
#include "FixedRunContext.h"
#include "NoRun.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerupSpawnerData.h"
#include "level/chunks/ITrackRunner.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/ChunkSpawner.h"
#include "level/generation/ILevelGenerationRunContext.h"
#include "level/generation/LevelChunkDataProvider.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "level/generation/SequentialRunRules.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/level/GameData.h"
#include "run/level/RunLevelGenerationContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using RunnerTest::FixedContext;
using RunnerTest::NoRun;
using RunnerTest::TestRunner;
using Vellgate::Tests::ChunkShape;
using Vellgate::Tests::MakeChunkTemplate;

using Spawner = ChunkSpawner<LevelChunkDataProvider>;
using Generator = LevelGenerator<Spawner>;

// Order matters for users of this fixture: choose the chunks with Intro and List, set the
// context's distance or runContext and runUnderTest, and call Start last, since Start builds the
// generator and runs the first part of a pass before it returns.
class LevelGeneratorTest : public ::testing::Test {
protected:
    // The generator goes first, while the spawner, provider and templates it works on still exist.
    // The routines and pools are static state, so they are reset here or the next test would begin
    // with leftovers from this one.
    ~LevelGeneratorTest() override {
        generator.reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
    }

    // Needed only for an intro of another shape, and then before Start, which makes a default one
    // when none is set.
    void Intro(ChunkShape shape = {}) { intro = MakeChunkTemplate<IntroLevelChunk>("Intro", shape); }
    // Appends to two parallel lists: the flag at an index enables the chunk at the same index, so
    // both must grow together.
    void List(const std::string& name, ChunkShape shape = {}) {
        templates._levelChunkList._levelChunks.push_back(MakeChunkTemplate(name, shape));
        templates._levelChunkList._chunksSelectedForUse.push_back(true);
    }
    // Starts a run whose rules name the listed chunks in turn.
    void Start(std::vector<std::string> rules) {
        // A fixed seed makes the random picks the same in each run of the test.
        Engine::Random::ResetShared(3);
        if (!intro) Intro();
        templates._introChunkTemplates = {intro};
        // Comes after the chunk lists and the intro are filled in and before the provider, which
        // is built on these templates, is initialised.
        templates.BuildEnabledChunkLists();
        provider = std::make_unique<LevelChunkDataProvider>(&templates);
        provider->DoInit();
        spawner = std::make_shared<Spawner>(&templates, provider.get(), nullptr);
        spawner->DoInit();
        auto* runnerObject = Engine::SceneObject::Create("Runner");
        context->runner = runnerObject->AddComponent<TestRunner>();
        runnerCollider = runnerObject->AddComponent<Engine::BoxCollider>();
        // A runContext set by the test wins over the fixed one. The runner is still put into the
        // fixed context only.
        generator = std::make_unique<Generator>(runContext ? runContext : context, spawner, nullptr);
        generator->setGenerationRules(std::make_shared<SequentialRunRules>(std::move(rules)));
        // Both vectors grow in the same callback, so sinceTransition[i] is the distance the
        // generator held just as spawned[i] was announced.
        subscriptions.push_back(generator->onLevelChunkSpawned().Subscribe([this](LevelChunk* chunk) {
            spawned.push_back(Spawner::ChunkId(*chunk));
            sinceTransition.push_back(generator->lastWorldTransitionSpawn());
        }));
        generator->Initialize(*runUnderTest, {0, 0, 0});
        // Subscribed after Initialize, unlike the spawn callback, so passes counts just what
        // StartGeneration and later triggers complete.
        subscriptions.push_back(generator->onLevelGenerationPassCompleted().Subscribe([this] { ++passes; }));
        spawned.clear(); // the intro
        sinceTransition.clear();
        // Runs synchronously up to the first wait for a frame, so with a long enough branch two
        // chunks are already in spawned when Start returns.
        generator->StartGeneration();
    }
    // Valid between Start and Terminate; after Terminate the level tree is null and there is no
    // root to return.
    LevelTreeNode& Root() { return *generator->levelTree()->levelTreeRoot(); }
    // Adds up the inactive instances of each pool. The sum equals the spawner's
    // pooledInstanceCount just when no instance is out in the level.
    int IdleEverywhere() const {
        int idle = 0;
        for (const auto& [id, pool] : spawner->levelChunkPools())
            idle += pool->inactiveCount();
        return idle;
    }

    // Declared first and so destroyed last: the templates, the runner and the spawned chunks are
    // scene objects created while it exists.
    Engine::Runtime runtime;
    // The provider and spawner get its address, so it is declared before them and outlives them.
    LevelChunkTemplatesData templates;
    IntroLevelChunk* intro = nullptr;
    std::unique_ptr<LevelChunkDataProvider> provider;
    std::shared_ptr<Spawner> spawner;
    std::shared_ptr<FixedContext> context = std::make_shared<FixedContext>();
    // When set, used in place of context.
    std::shared_ptr<ILevelGenerationRunContext> runContext;
    Engine::Collider* runnerCollider = nullptr;
    std::unique_ptr<Generator> generator;
    NoRun run;
    // A test that needs another run points this at it before Start, which hands it to Initialize.
    Vellgate::Run::IRun* runUnderTest = &run;
    std::vector<std::string> spawned;
    std::vector<float> sinceTransition;
    int passes = 0;
    std::vector<Engine::Subscription> subscriptions;
};

using Names = std::vector<std::string>;

TEST_F(LevelGeneratorTest, AtMostTwoChunksAreSpawnedBetweenTwoFrames) {
    // 100-unit chunks with the branch measured from the intro's exit at
    // z 100: children hang at 0, 100 and 200 units from it; the third is
    // the first beyond 150 and ends the branch.
    List("Straight");
    context->distance = 150.0f;
    Start({"Straight"});
    EXPECT_EQ(spawned.size(), 2u) << "two at once";
    // The third chunk is still owed, so the pass stays open across the frame boundary although
    // Start has returned.
    EXPECT_TRUE(generator->passRunning());
    runtime.RunFrame();
    EXPECT_EQ(spawned.size(), 3u) << "the third after one frame";
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(generator->passRunning());
    // Further frames would show a pass that went on past its end.
    runtime.RunFrames(3);
    EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(LevelGeneratorTest, ASecondStartDuringAPassDoesNothingAndOneAfterItStartsAnother) {
    List("Straight");
    context->distance = 450.0f;
    Start({"Straight"});
    // The first pass has used up its two spawns and waits for a frame. A second pass started
    // beside it would show up as extra chunks here or as a second completion below.
    generator->StartGeneration();
    EXPECT_EQ(spawned.size(), 2u);
    // Six chunks at two per frame take the start and two more frames; the rest is slack.
    runtime.RunFrames(5);
    EXPECT_EQ(spawned.size(), 6u) << "one pass: children at 0 to 500 units from the start, 500 the first beyond 450";
    EXPECT_EQ(passes, 1);
    // With nothing left to spawn the pass never waits for a frame, so its completion is counted
    // before the call returns.
    generator->StartGeneration();
    EXPECT_EQ(passes, 2) << "a new pass walks the tree again";
    EXPECT_EQ(spawned.size(), 6u) << "and spawns nothing that is there";
}

// The first child starts 0 units from the branch's start, which already meets a distance of 0:
// reaching the limit is enough to end a branch, it need not be passed.
TEST_F(LevelGeneratorTest, WithSpawnDistanceZeroEachRootExitGetsOneChildAndOnePassEvent) {
    Intro(ChunkShape().Exits({LevelWorld::Main, LevelWorld::Main}));
    List("Straight");
    context->distance = 0.0f;
    Start({"Straight"});
    runtime.RunFrames(2);
    EXPECT_EQ(spawned, (Names{"Straight", "Straight"}));
    EXPECT_EQ(Root().exits.size(), 2u);
    for (const LevelTreeExit& exit : Root().exits)
        EXPECT_TRUE(exit.child->exits.empty());
    // The event is raised per branch and not per pass: two root exits give two events from a
    // single StartGeneration.
    EXPECT_EQ(passes, 2);
}

// An armed trigger holds back the branch behind it. The runner's collider releases it, and the
// growth then follows the usual distance and cap.
TEST_F(LevelGeneratorTest, ASpawnTriggerExitGrowsOnlyWhenTheRunnerEntersIt) {
    Intro(ChunkShape().Triggered({0}));
    List("Straight");
    context->distance = 150.0f;
    Start({"Straight"});
    runtime.RunFrames(2);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(passes, 0) << "a branch at an armed trigger ends without the event";
    AutoTriggerReference* trigger = (*Root().levelChunk()->exitConfigs())[0].spawnTriggerReference();
    ASSERT_NE(trigger, nullptr);

    // Any collider can enter a trigger, so the generator has to tell the runner's from others;
    // this one belongs to another object.
    auto* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<Engine::BoxCollider>();
    trigger->OnTriggerEnter(*stranger);
    EXPECT_TRUE(spawned.empty()) << "another collider leaves it armed";
    trigger->OnTriggerEnter(*runnerCollider);
    // At distance 150 the branch needs chunks at 0, 100 and 200. The cap allows two at once, so
    // the third takes a frame.
    runtime.RunFrames(2);
    EXPECT_EQ(spawned, (Names{"Straight", "Straight", "Straight"})) << "grown from the exit, as a pass would";
    EXPECT_EQ(passes, 1);
}

// Completion has two separate signs. The event stands for a branch that reached its distance, so a
// dead end raises none, while passRunning still turns false. Code waiting for the event alone
// would wait forever here.
TEST_F(LevelGeneratorTest, AChunkWithoutExitsEndsItsBranchSilently) {
    List("DeadEnd", ChunkShape().Exits({}));
    Start({"DeadEnd"});
    runtime.RunFrames(2);
    EXPECT_EQ(spawned, Names{"DeadEnd"});
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(generator->passRunning());
}

TEST_F(LevelGeneratorTest, ATransitionChunkResetsTheDistanceSinceTheLastTransition) {
    List("Straight");
    List("ToRoof", ChunkShape().Length(60.0f).Exits({LevelWorld::Rooftops}));
    context->distance = 400.0f;
    Start({"Straight", "ToRoof", "Straight"});
    // Chunks start at 0, 100, 160, 260, 360 and 460, the last being the first to reach 400. Six
    // chunks take the start and two frames.
    runtime.RunFrames(3);
    // The intro counted its 100; each spawn adds its length, a transition
    // chunk sets it back to 0.
    ASSERT_GE(sinceTransition.size(), 5u);
    // The three rules repeat in turn. Straight gives 100 + 100 = 200, ToRoof sets 0 without adding
    // its own 60, Straight gives 100, then the rules begin again with Straight at 200 and ToRoof
    // at 0.
    EXPECT_EQ(std::vector<float>(sinceTransition.begin(), sinceTransition.begin() + 5),
              (std::vector<float>{200.0f, 0.0f, 100.0f, 200.0f, 0.0f}));
}

// Generation can be under way in two forms: the pass behind passRunning, or a routine started by a
// trigger. Terminate has to stop both, so the same checks run for each.
TEST_F(LevelGeneratorTest, TerminateMidPassSpawnsNothingMoreAndReturnsEveryInstance) {
    struct Case {
        const char* what;
        bool triggered;
    };
    for (const Case c : {Case{"the tracked pass", false}, Case{"a trigger-started routine", true}}) {
        SCOPED_TRACE(c.what);
        spawned.clear();
        // List appends, so the templates are replaced or the second round would hold Straight
        // twice. With intro back at null, Start makes a new default unless a triggered one is made
        // here.
        templates = LevelChunkTemplatesData();
        intro = nullptr;
        if (c.triggered) Intro(ChunkShape().Triggered({0}));
        List("Straight");
        // The branch would need eleven chunks, at 0 to 1000 units, so after two it is certainly
        // unfinished.
        context->distance = 1000.0f;
        Start({"Straight"});
        if (c.triggered)
            (*Root().levelChunk()->exitConfigs())[0].spawnTriggerReference()->OnTriggerEnter(*runnerCollider);
        ASSERT_EQ(spawned.size(), 2u);
        generator->Terminate();
        // Gives a routine that survived Terminate the frames it would need to spawn again.
        runtime.RunFrames(4);
        EXPECT_EQ(spawned.size(), 2u);
        EXPECT_EQ(generator->levelTree(), nullptr);
        // The count takes in all pools, so the intro must have gone back as well as the two
        // chunks.
        EXPECT_EQ(IdleEverywhere(), spawner->pooledInstanceCount()) << "every instance back in its pool";
    }
}

} // namespace

namespace {

// A run resumed from its record.
class ResumedRun final : public NoRun {
public:
    // Returns the address of the member, so the record lives exactly as long as this run.
    const Vellgate::Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return &record; }
    static Vellgate::Persistence::Save::RunDataCollection RunDistance(int distance) {
        Vellgate::Persistence::Save::RunDataCollection data;
        data.totalDistance = distance;
        return data;
    }
    // Just the run data and the mode name are filled in; the optional parts between them stay
    // empty, so the start distance can come only from the 40.
    Vellgate::Persistence::Save::ResumeRunSaveData record{RunDistance(40), std::nullopt, std::nullopt,
                                                          std::nullopt,    std::nullopt, std::string("NormalRunMode")};
};

TEST_F(LevelGeneratorTest, AResumedRunsFirstChunkStartsAtTheSavedDistanceInWorldUnits) {
    ResumedRun resumed;
    Vellgate::Run::Level::GameData gameData; // 3 world units per unit of run distance
    // The conversion from run distance to world units is this context's work, so it takes the
    // place of the fixed one, which has no game data.
    runContext = std::make_shared<Vellgate::Run::Level::RunLevelGenerationContext>(nullptr, &gameData);
    runUnderTest = &resumed;
    List("Straight");
    Start({"Straight"});
    // 40 saved units at 3 world units each make 120; the child then adds the intro's 100 for 220.
    EXPECT_FLOAT_EQ(Root().startDistance, 120.0f);
    EXPECT_FLOAT_EQ(Root().exits.front().child->startDistance, 220.0f) << "children count on from it";
}

} // namespace

namespace {

TEST_F(LevelGeneratorTest, EachDroneRideThatStartsCountsAsADroneRideSpawnedThatMuchLater) {
    using Vellgate::Interactables::DroneRidePowerup;
    using Vellgate::Interactables::PowerupOrigin;
    using Vellgate::Interactables::PowerupType;
    auto droneRide = RunTest::MakePowerup<DroneRidePowerup>(); // rides for 10 s
    droneRide->droneRideGameSpeed = 30.0f;                     // 300 world units, 100 of run distance
    auto handler = RunTest::HandlerInARun({.droneRide = droneRide});
    context->droneRide = droneRide.get();
    List("Straight");
    Start({"Straight"});
    // Gives -1 when no distance is recorded for the powerup type, which can't be confused with a
    // real distance, as those are never negative here.
    auto lastDroneRide = [this] {
        float at = -1.0f;
        return generator->currentSpawnerData()->TryGetDistance(PowerupType::DroneRide, at) ? at : -1.0f;
    };

    droneRide->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(lastDroneRide(), 100.0f) << "counted from 0 when none was spawned yet";
    droneRide->Pause();
    droneRide->Resume();
    EXPECT_FLOAT_EQ(lastDroneRide(), 100.0f) << "a resumed ride is not a new one";
    droneRide->End();
    droneRide->Start(PowerupOrigin::Pickup);
    // The second ride adds its 100 to the recorded 100, so the recorded value builds up from ride
    // to ride.
    EXPECT_FLOAT_EQ(lastDroneRide(), 200.0f);

    // Terminate lets go of the powerup: a ride after the run counts for nothing.
    droneRide->End();
    // The spawner data can still be read after Terminate, which is how the last check can tell
    // that the ride added nothing: otherwise it would read 300.
    generator->Terminate();
    droneRide->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(lastDroneRide(), 200.0f);
}

} // namespace
