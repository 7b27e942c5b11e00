// The level walking a hand-placed straight track: the tracking point, path
// continuation within a step, progress, chunk entry, world and zone
// events, the floating origin and the generation callback.
#include "run/level/Level.h"

#include "../character/RunnerFixture.h"
#include "NoRun.h"
#include "StraightTrack.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/TestLevelGenerator.h"
#include "run/GameException.h"
#include "run/IRun.h"
#include "run/level/LevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;
using Vellgate::Level::Generation::TestLevelGenerator;
using Vellgate::Level::Paths::LinePath;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::LevelData;

// Counts the calls the level makes on a chunk. The updates without progress are also part of
// updates, so the two counts overlap.
class CountingChunk : public LevelChunk {
public:
    int entered = 0, completed = 0, updates = 0, updatesWithoutProgress = 0;
    void OnChunkEntered() override { ++entered; }
    void OnChunkCompleted() override { ++completed; }
    void DoUpdate(float, bool asLevelProgress) override {
        ++updates;
        if (!asLevelProgress) ++updatesWithoutProgress;
    }
};

// Use Lay first and Start second, as the level is built on the generator that holds the track.
// chunks[i] and paths[i] belong together, in track order.
class LevelTest : public RunnerFixture {
protected:
    // The hand-placed track (StraightTrack.h), its chunks and paths kept.
    void Lay(std::vector<float> lengths, std::vector<float> pathLengths = {}) {
        // Takes declared chunk lengths and path lengths separately. Left empty, the second list
        // follows the first, so each path is as long as its chunk.
        for (auto [chunk, path] : LayStraightTrack<CountingChunk>(generator(), lengths, pathLengths)) {
            chunks.push_back(chunk);
            paths.push_back(path);
        }
    }
    void Start(float worldResetDistance = 1000.0f) {
        // The data is filled in before the level is built from it.
        data._characterTemplate = runnerTemplate;
        data._worldResetDistance = worldResetDistance;
        level = std::make_unique<Level>(data, generator(), speed, &powerups, nullptr, nullptr, &gameData, &gameTime,
                                        nullptr);
        // All subscriptions come before StartGeneration, because entering the first chunk already
        // raises a world and a zone event, which the tests count.
        subs.push_back(level->progressUpdated().Subscribe([this](float d) { progress.push_back(d); }));
        subs.push_back(level->onWorldEnter().Subscribe([this](LevelWorld) { ++worldEnters; }));
        subs.push_back(level->onZoneEnter().Subscribe([this](LevelZone) { ++zoneEnters; }));
        subs.push_back(level->onTraversedToNewChunk().Subscribe([this](LevelChunk* from, LevelChunk* to) {
            traversals.push_back({from, to});
        }));
        subs.push_back(level->onWorldReset().Subscribe([this](Vector3 offset) {
            resets.push_back(offset);
            // Reads the runner inside the callback, which shows that it has already been moved
            // when the event is raised.
            runnerZAtReset.push_back(level->runner().transform()->position().z);
        }));
        level->StartGeneration(run, [this] { ++generationCallbacks; });
        // With the controller off the level takes no steps that count as progress, so it is
        // switched on for all tests using this fixture.
        level->runner().ToggleCharacterController(true);
    }
    // One default step covers 0.25 units, at a speed of 12.5 units per second for 0.02 s; the step
    // counts in the tests rest on this.
    void Steps(int n, float dt = 0.02f, bool withProgress = true) {
        for (int i = 0; i < n; ++i)
            level->FixedUpdate(dt, withProgress);
    }

    // Held by pointer so that a test can swap in a fresh generator. It is declared before the
    // level, so the level is destroyed first.
    std::unique_ptr<TestLevelGenerator> generatorOwner = std::make_unique<TestLevelGenerator>();
    TestLevelGenerator& generator() { return *generatorOwner; }
    LevelData data;
    NoRun run;
    std::unique_ptr<Level> level;
    std::vector<CountingChunk*> chunks;
    std::vector<LinePath*> paths;
    std::vector<float> progress;
    std::vector<std::pair<LevelChunk*, LevelChunk*>> traversals;
    std::vector<Vector3> resets;
    std::vector<float> runnerZAtReset;
    int worldEnters = 0, zoneEnters = 0, generationCallbacks = 0;
    std::vector<Engine::Subscription> subs;
};

TEST_F(LevelTest, EachStepAdvancesSpeedTimesStepAlongTheTrack) {
    Lay({50, 50, 50});
    Start();
    // The track starts at minus the world reset distance, so the runner has twice that distance
    // ahead before it passes the bound on the far side.
    EXPECT_EQ(level->runner().transform()->position(), Vector3(0, 0, -1000));
    Steps(4);
    ASSERT_EQ(progress.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(progress[i], 0.25f * static_cast<float>(i + 1));
    EXPECT_NEAR(level->runner().transform()->position().z, -1000.0f + 1.0f, 1e-3f);
    EXPECT_FALSE(level->characterFollowerAllowed()) << "no guard template, no guard and no recorder";
}

TEST_F(LevelTest, TheLeftoverPastAPathsEndIsCoveredOnTheNextPathInTheSameStep) {
    Lay({50.1f, 50, 50});
    Start();
    Steps(200); // 50.0
    EXPECT_EQ(level->currentPath(), paths[0]);
    Steps(1); // 0.1 to the end, 0.15 on the next path
    EXPECT_EQ(level->currentPath(), paths[1]);
    EXPECT_NEAR(progress.back(), 50.1f + 0.15f, 1e-3f);
    // The distance on the chunk starts again at the new chunk, while progress keeps counting from
    // the start of the track.
    EXPECT_NEAR(level->distanceMovedOnCurrentChunk(), 0.15f, 1e-3f);
    EXPECT_NEAR(level->currentPathPosition().z, -1000.0f + 50.25f, 1e-3f);
}

TEST_F(LevelTest, ChunkEntriesWorldsZonesAndProgressCap) {
    // The first chunk is declared 40 long though its path runs 50.
    Lay({40, 50, 50}, {50, 50, 50});
    Start();
    EXPECT_EQ(worldEnters, 1);
    EXPECT_EQ(zoneEnters, 1);
    // 599 steps cover 149.75 of the 150 units of path. One more would reach the end of the last
    // path, where having none to follow is an error.
    for (int i = 0; i < 599; ++i) {
        level->FixedUpdate(0.02f, true);
        const auto* node = level->currentNode();
        // Reported progress may never pass the end of the current chunk, even where its path runs
        // on beyond the declared length.
        ASSERT_LE(progress.back(), node->startDistance + node->levelChunk()->length() + 1e-3f);
    }
    // After 200 steps the runner has covered 50 units of path, but the chunk counts for 40.
    EXPECT_FLOAT_EQ(progress[199], 40.0f) << "capped at the chunk's end";
    ASSERT_EQ(traversals.size(), 2u);
    EXPECT_EQ(traversals[0], (std::pair<LevelChunk*, LevelChunk*>{chunks[0], chunks[1]}));
    EXPECT_EQ(traversals[1], (std::pair<LevelChunk*, LevelChunk*>{chunks[1], chunks[2]}));
    // The first chunk is entered at the start and not traversed to, so neither the event nor the
    // generator reports it.
    EXPECT_EQ(generator().traversed(), (std::vector<LevelChunk*>{chunks[1], chunks[2]}));
    EXPECT_EQ(chunks[0]->completed, 1);
    EXPECT_EQ(chunks[1]->entered, 1);
    EXPECT_EQ(chunks[2]->entered, 1);
    EXPECT_EQ(worldEnters, 1) << "same world and zone: no further events";
    EXPECT_EQ(zoneEnters, 1);
    EXPECT_EQ(level->previousNode()->levelChunk(), chunks[1]);
}

TEST_F(LevelTest, NoStepForZeroOrNegativeTime) {
    Lay({50});
    Start();
    level->runner().setDangerRecoverTime(1.0f);
    level->FixedUpdate(0.0f, true);
    level->FixedUpdate(-0.5f, true);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(chunks[0]->updates, 0);
    // 0.9 s alone leaves 0.1 s of danger. Had the -0.5 step also taken its time off, 1.4 s would
    // have used up the whole second.
    level->FixedUpdate(0.9f, false);
    EXPECT_TRUE(level->runner().isCharacterDangerState()) << "the 0 and negative steps did not count down";
}

TEST_F(LevelTest, WithoutProgressItStillStepsMovesTheRunnerAndUpdatesChunks) {
    Lay({50});
    Start();
    // Two steps of 0.02 s exceed 0.03 s, so the danger state ends only if the runner is stepped
    // both times.
    level->runner().setDangerRecoverTime(0.03f);
    level->runner().transform()->setPosition({0.4f, 0, -1000});
    Steps(2, 0.02f, false);
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(level->runner().isCharacterDangerState()) << "the runner's own step ran";
    EXPECT_EQ(chunks[0]->updatesWithoutProgress, 2);
    EXPECT_NEAR(level->runner().transform()->position().z, -1000.0f, 1e-4f) << "the tracking point stayed";
}

TEST_F(LevelTest, TheGenerationCallbackRunsOnce) {
    Lay({50});
    Start();
    EXPECT_TRUE(generator().started());
    // The callback has already run when StartGeneration returns; a later pass completing must not
    // run it again.
    EXPECT_EQ(generationCallbacks, 1);
    generator().CompletePass();
    EXPECT_EQ(generationCallbacks, 1);
}

// The origin shifts only when a node is entered with the runner strictly beyond the reset
// distance. On entry the runner still stands where the previous step left it: 400.25 gives exactly
// 200 and no shift, 410 gives 209.75 and a shift.
TEST_F(LevelTest, FloatingOriginAtNodeEntry) {
    struct OriginCase {
        const char* name;
        float firstLength; // the runner's z at the entry is -200 + firstLength - 0.25
        bool shifts;
    };
    for (const OriginCase& c :
         {OriginCase{"exactly at the bound", 400.25f, false}, OriginCase{"beyond the bound", 410.0f, true}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fixture, so its set-up is repeated by hand. The old level goes
        // before the generator it was built on is replaced.
        TearDown();
        SetUp();
        level.reset();
        generatorOwner = std::make_unique<TestLevelGenerator>();
        chunks.clear();
        paths.clear();
        resets.clear();
        runnerZAtReset.clear();
        subs.clear();
        Lay({c.firstLength, 50});
        Start(200.0f);
        // 1601 steps for 400.25 and 1640 for 410, both without remainder, so the last step lands
        // exactly on the path's end and enters the next node.
        const int toEnd = static_cast<int>(c.firstLength / 0.25f);
        Steps(toEnd - 1);
        EXPECT_TRUE(resets.empty()) << "never mid-chunk";
        const float z = level->runner().transform()->position().z;
        Steps(1);
        if (c.shifts) {
            ASSERT_EQ(resets.size(), 1u);
            // Moving by -2z takes the runner from z to -z: 209.75 becomes -209.75, an offset of
            // -419.5.
            EXPECT_EQ(resets[0], Vector3(0, 0, -2.0f * z));
            EXPECT_FLOAT_EQ(runnerZAtReset[0], -z);
            EXPECT_EQ(generator().originShifts().size(), 1u);
            // The track moved with it: the runner goes on from -z.
            EXPECT_NEAR(level->runner().transform()->position().z, -z + 0.25f, 1e-2f);
        } else {
            EXPECT_FLOAT_EQ(z, 200.0f);
            EXPECT_TRUE(resets.empty());
        }
        // Drops the level before the next round's TearDown takes apart the fixture it uses.
        level.reset();
    }
}

TEST_F(LevelTest, NoPathToContinueOnIsAGameException) {
    Lay({50});
    Start();
    // 199 steps reach 49.75 of 50. The next lands exactly on the end, which already calls for a
    // following path.
    Steps(199);
    try {
        Steps(1);
        FAIL() << "expected a GameException";
    } catch (const Vellgate::Run::GameException& e) {
        // The message is compared whole, so a change to its wording, its two decimals or the form
        // of the path name has to be made here too.
        EXPECT_EQ(std::string(e.what()),
                  "Failed to find path new path. Details: "
                  "{\"pathPos\":\"(0.00, 0.00, -950.00)\",\"path\":\"Chunk0/Path\",\"exit\":null}");
    }
}

// A default-built level has no generator to wait for, so the callback runs at once. Of the three
// steps only the second is reported, 10 x 0.1 = 1: the first has the controller off and the third
// asks for no progress.
TEST_F(LevelTest, ALevelWithoutTrackOnlyCountsDistance) {
    Level bare;
    std::vector<float> reported;
    auto sub = bare.progressUpdated().Subscribe([&](float d) { reported.push_back(d); });
    int callbacks = 0;
    bare.StartGeneration(run, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    bare.runner().ChangeGameSpeed(10.0f);
    bare.FixedUpdate(0.1f, true);
    EXPECT_TRUE(reported.empty()) << "controller off";
    bare.runner().ToggleCharacterController(true);
    bare.FixedUpdate(0.1f, true);
    bare.FixedUpdate(0.1f, false);
    EXPECT_EQ(reported, std::vector<float>{1.0f});
}

} // namespace
