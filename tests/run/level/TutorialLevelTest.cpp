// The tutorial level through the real level and runner on chunks laid out
// by hand: a fatal hit rewinds instead of killing, to the entry path of the
// chunk last entered or to the last checkpoint passed, progress goes back
// by the distance rewound, and a rewind with no path near its checkpoint
// still brings the runner back. The completion and checkpoint triggers.
#include "run/level/TutorialLevel.h"

#include "../../level/generation/ConsoleErrors.h"
#include "../MemorySaveGame.h"
#include "../character/RunnerFixture.h"
#include "NoRun.h"
#include "analytics/TutorialAnalytics.h"
#include "engine/physics/BoxCollider.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/TestLevelGenerator.h"
#include "level/paths/LinePath.h"
#include "run/level/LevelData.h"
#include "run/level/TutorialCheckpointTrigger.h"
#include "run/level/TutorialCompletionTrigger.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Generation::TestLevelGenerator;
using Vellgate::Level::Paths::LinePath;
using Vellgate::Level::Paths::PathPoint;
using Vellgate::Run::Level::LevelData;
using Vellgate::Run::Level::TutorialCheckpointStage;
using Vellgate::Run::Level::TutorialCheckpointTrigger;
using Vellgate::Run::Level::TutorialLevel;

// Start builds the chunks and the level, RunTo drives it with physics steps only, FatalHit kills
// the runner on the spot, and RewindFrames also runs engine frames, because the rewind advances
// there. Start must come first in a test: level and progress are empty until then.
class TutorialLevelTest : public RunnerFixture {
protected:
    // Straight chunks of 100 along +z, one path at x 0 each, the first
    // starting at z 0.
    void Start(int chunkCount, float pathX = 0.0f) {
        // Each chunk is set down beyond the world reset distance. Once generation has started, the
        // tests meet chunk i at z 100 * i, so chunk 1 begins at 100.
        for (int i = 0; i < chunkCount; ++i) {
            auto* object = Engine::SceneObject::Create("Chunk" + std::to_string(i));
            object->transform()->setPosition({0, 0, data.worldResetDistance() + 100.0f * i});
            auto* chunk = object->AddComponent<LevelChunk>();
            // The path is a child of its chunk's object, so its points run from 0 to 100 within
            // the chunk, wherever the chunk stands.
            auto* path =
                Engine::SceneManager::active()->CreateObject("Path", object->transform())->AddComponent<LinePath>();
            path->points = {PathPoint({pathX, 0, 0}), PathPoint({pathX, 0, 100})};
            chunk->_lengthInternalDontUse = 100.0f;
            // The same path serves as entry path and as level path: a rewind without a checkpoint
            // goes to the start of the entry path.
            chunk->_entryPaths = {path};
            chunk->_levelPaths = {path};
            generator->AddChunk(*chunk, {path});
            chunks.push_back(chunk);
        }
        data._characterTemplate = runnerTemplate;
        // The level works on the fixture's own generator, data, speed, clock and analytics, so
        // these have to outlive it.
        level = std::make_unique<TutorialLevel>(data, *generator, speed, &powerups, nullptr, nullptr, &gameData,
                                                &gameTime, nullptr, &analytics);
        // Subscribed before generation starts, so that distance holds the last progress value from
        // the very beginning, including values that go down in a rewind.
        progress = level->progressUpdated().Subscribe([this](float d) { distance = d; });
        level->StartGeneration(run, [] {});
        level->runner().ToggleCharacterController(true);
        level->runner().ChangeGameSpeed(speed.speed);
    }
    // Physics steps of 0.02 until the tracking point is at z.
    void RunTo(float z) {
        // The limit of 10000 steps, 200 seconds of game time, ends the loop if the point never
        // gets there; the test then fails on its own checks instead of hanging. The point may end
        // up to one step beyond z.
        for (int i = 0; i < 10000 && level->currentPathPosition().z < z; ++i) {
            gameTime.Advance(0.02f);
            level->FixedUpdate(0.02f, true);
        }
    }
    void FatalHit() {
        const Vector3 at = level->runner().transform()->position();
        // The trigger handler is called directly, so the hit lands at this very position without
        // waiting for a physics step to find the overlap.
        level->runner().OnTriggerEnter(*TaggedBox("ObstacleFall", at + Vector3{0, -3, 0}, {4, 1, 4}, true));
    }
    // Frames of 1/60 with physics steps while the rewind runs.
    void RewindFrames(int n) {
        // The engine frame comes first, then the clock and the physics step. A rewind that ends in
        // the frame is therefore followed by one step of normal running, which the position checks
        // have to allow for.
        for (int i = 0; i < n; ++i) {
            runtime->RunFrame();
            gameTime.Advance(1.0f / 60.0f);
            level->FixedUpdate(1.0f / 60.0f, true);
        }
    }

    // Frames until the rewind has called back; how many. The frame's
    // physics step after the call-back already runs on (about 0.21).
    int RewindUntilDone() {
        int n = 0;
        // A rewind that never calls back stops the loop at 1000 frames, far above the 60 or so
        // that one second takes.
        while (level->isTutorialRewinding() && n < 1000) {
            RewindFrames(1);
            ++n;
        }
        return n;
    }

    std::unique_ptr<TestLevelGenerator> generator = std::make_unique<TestLevelGenerator>();
    LevelData data;
    NoRun run;
    Vellgate::Analytics::TutorialAnalytics analytics;
    std::vector<LevelChunk*> chunks;
    // Declared after the generator, data, run and analytics it uses, so it is destroyed before
    // them; the subscription below goes before the level.
    std::unique_ptr<TutorialLevel> level;
    Engine::Subscription progress;
    float distance = 0.0f;
};

TEST_F(TutorialLevelTest, ADeathRightAfterEnteringAChunkRewindsToItsEntryPathsStart) {
    Start(2);
    // Ten units into the second chunk, so the entry path's start at 100 is a short way back and
    // clearly not the start of the level at 0.
    RunTo(110.0f);
    ASSERT_EQ(level->currentNode()->levelChunk(), chunks[1]);
    const float before = distance;
    FatalHit();
    EXPECT_TRUE(level->runner().isDead());
    EXPECT_TRUE(level->isTutorialRewinding());
    // Read after the hit: this is where the tracking point stays until the rewind calls back, and
    // the distance rewound is measured from it, about 110 - 100 = 10.
    const float z = level->currentPathPosition().z;
    RewindFrames(10);
    EXPECT_FLOAT_EQ(level->currentPathPosition().z, z) << "the tracking point stands still during a rewind";
    // Ten frames have already run above, so about 50 of the 60 frames in a second are left.
    EXPECT_NEAR(RewindUntilDone(), 50, 2) << "one second of glide in all";
    EXPECT_TRUE(level->runner().alive());
    // The tolerance of 0.25 covers the roughly 0.21 the runner moves in the physics step that
    // follows the call-back.
    EXPECT_NEAR(level->runner().transform()->position().z, 100.0f, 0.25f);
    EXPECT_NEAR(level->currentPathPosition().z, 100.0f, 0.5f);
    EXPECT_NEAR(distance, before - (z - 100.0f), 0.5f) << "progress goes back by the distance rewound";
    EXPECT_FLOAT_EQ(level->runner().gameSpeed(), speed.speed) << "the runner gets its speed back";
}

TEST_F(TutorialLevelTest, AfterACheckpointTheRewindGoesToThePathPointNearestToIt) {
    Start(2);
    auto* checkpointObject = Engine::SceneObject::Create("Checkpoint");
    // Off the path on purpose, 1.5 to the side and 1 up: the nearest path point is (0, 0, 80), so
    // the runner must come back at x 0 and not at x 1.5.
    checkpointObject->transform()->setPosition({1.5f, 1, 80});
    auto* checkpointCollider = checkpointObject->AddComponent<Engine::BoxCollider>();
    checkpointCollider->setIsTrigger(true);
    checkpointObject->AddComponent<TutorialCheckpointTrigger>()->_tutorialCheckpointStage =
        TutorialCheckpointStage::Start;
    RunTo(80.0f);
    level->runner().OnTriggerEnter(*checkpointCollider);
    // The level keeps the trigger's own position; only the place the runner is brought back to
    // lies on the path.
    EXPECT_EQ(level->lastTutorialCheckpoint(), (Vector3{1.5f, 1, 80}));
    // Still in the first chunk, whose entry path starts at 0, so ending at 80 shows that the
    // checkpoint took precedence over the entry path.
    RunTo(95.0f);
    FatalHit();
    RewindUntilDone();
    EXPECT_TRUE(level->runner().alive());
    EXPECT_NEAR(level->runner().transform()->position().z, 80.0f, 0.25f);
    EXPECT_NEAR(level->runner().transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(TutorialLevelTest, ARewindWithNoPathNearItsCheckpointGoesToTheChunksStart) {
    Start(1);
    RunTo(40.0f);
    // 5000 to the side, far from the only path, which runs along x 0.
    level->CheckpointEntered({5000, 0, 0});
    // Listening starts only after the setup, so the single line counted below comes from the
    // rewind.
    Vellgate::Tests::ConsoleErrors errors;
    FatalHit();
    ASSERT_EQ(errors.lines.size(), 1u);
    // The position the rewind starts from depends on the step that passed 40, so the message is
    // checked in two pieces around it.
    EXPECT_NE(errors.lines[0].find("Attempt to rewind from ("), std::string::npos);
    EXPECT_NE(errors.lines[0].find(") to (5000.00, 0.00, 0.00) failed. No path and position found."), std::string::npos)
        << errors.lines[0];
    RewindUntilDone();
    EXPECT_TRUE(level->runner().alive()) << "the tutorial run never hangs";
    EXPECT_NEAR(level->runner().transform()->position().z, 0.0f, 0.25f);
}

TEST_F(TutorialLevelTest, DestroyingTheLevelStopsARewind) {
    Start(1);
    RunTo(40.0f);
    FatalHit();
    ASSERT_TRUE(level->isTutorialRewinding());
    level->Destroy();
    EXPECT_FALSE(level->isTutorialRewinding());
    // 90 frames are 1.5 seconds, longer than the one second glide, so a routine still alive would
    // reach its end and its call-back within them.
    runtime->RunFrames(90);
    SUCCEED() << "no routine touches the destroyed runner";
}

TEST_F(TutorialLevelTest, CheckpointTriggersLogTheStepsAndTheCompletionMarksTheTutorialDone) {
    Start(1);
    // The factory is kept per type, not per trigger. The fixture owns the analytics, so the shared
    // pointer gets a deleter that does nothing.
    Vellgate::Run::Level::TutorialCheckpointTrigger::InitializeType(
        [this] { return std::shared_ptr<Vellgate::Analytics::ITutorialAnalytics>(&analytics, [](auto*) {}); });
    auto save = std::make_shared<Vellgate::Tests::MemorySaveGame>();
    Vellgate::Run::Level::TutorialCompletionTrigger::InitializeType([save] { return save; });
    auto trigger = [](TutorialCheckpointStage stage, float z) {
        auto* o = Engine::SceneObject::Create("Step");
        o->transform()->setPosition({0, 0, z});
        auto* t = o->AddComponent<TutorialCheckpointTrigger>();
        t->_tutorialCheckpointStage = stage;
        return t;
    };
    // The runner is recognised by its character controller, so this is the collider handed to the
    // triggers.
    Engine::Collider& runner = *level->runner().sceneObject()->GetComponent<Engine::CharacterController>();
    trigger(TutorialCheckpointStage::Start, 10)->OnTriggerEnter(runner);
    trigger(TutorialCheckpointStage::NotSet, 20)->OnTriggerEnter(runner);
    EXPECT_TRUE(analytics.started());
    // The steps logged match the z of the two triggers, and a stage of NotSet still counts as a
    // step.
    EXPECT_EQ(analytics.stepsEntered(), (std::vector<float>{10, 20}));
    EXPECT_FALSE(analytics.completed());
    trigger(TutorialCheckpointStage::Completed, 30)->OnTriggerEnter(runner);
    EXPECT_TRUE(analytics.completed());
    // The Completed stage ends the tutorial without adding a third step.
    EXPECT_EQ(analytics.stepsEntered().size(), 2u);

    auto* completion =
        Engine::SceneObject::Create("End")->AddComponent<Vellgate::Run::Level::TutorialCompletionTrigger>();
    completion->_tutorialKey = "PrimaryTutorial";
    auto* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<Engine::BoxCollider>();
    completion->OnTriggerEnter(*stranger);
    EXPECT_FALSE(save->onboarding().HasCompletedTutorial("PrimaryTutorial")) << "only the runner counts";
    completion->OnTriggerEnter(runner);
    EXPECT_TRUE(save->onboarding().HasCompletedTutorial("PrimaryTutorial")) << "at once, mid-run";
    // Both factories outlive the test while the first one refers to this fixture, so they are
    // emptied before it is destroyed.
    Vellgate::Run::Level::TutorialCheckpointTrigger::InitializeType({});
    Vellgate::Run::Level::TutorialCompletionTrigger::InitializeType({});
}

} // namespace
