// Revive placement and obstacle demolition through the real level and
// runner on straight chunks laid out by hand: where the tracking point goes,
// the runner's glide and completion, the node change raised at the end, the
// searches that give up, and the demolition box ahead of the runner.
#include "../../level/generation/ConsoleErrors.h"
#include "../character/RunnerFixture.h"
#include "NoRun.h"
#include "engine/physics/BoxCollider.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/Obstacle.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/StaticObstacle.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/TestLevelGenerator.h"
#include "level/paths/LinePath.h"
#include "run/camera/ICameraShaker.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Interactables::ObjectGroup;
using Vellgate::Interactables::Obstacle;
using Vellgate::Interactables::StaticObstacle;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Generation::TestLevelGenerator;
using Vellgate::Level::Paths::LinePath;
using Vellgate::Level::Paths::PathPoint;
using Vellgate::Run::Character::CollisionType;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::LevelData;

// Obstacles are put on this layer and Start builds the demolition mask from it; the two must agree
// or the demolition box finds nothing.
constexpr int ObstacleLayer = 20;

// Lets a test set the normalized speed on its own, apart from the speed the runner moves at,
// because the demolition reach depends on the former.
class NormalizedSpeed : public FixedSpeed {
public:
    float normalized = 1.0f;
    float normalizedSpeed() const override { return normalized; }
};

// Counts the shakes and starts none; the null it returns stands for a shake with no handle to
// hold.
class CountingShaker : public Vellgate::Run::Camera::ICameraShaker {
public:
    int shakes = 0;
    std::shared_ptr<const void> DoCameraShake(const Vellgate::Run::Camera::IShakeStrengthProvider*) override {
        ++shakes;
        return nullptr;
    }
};

// Stands in a group beside obstacles and counts how often that group is brought down, without
// spawning anything itself.
class CountingSpawner : public Vellgate::Interactables::InteractableObjectSpawner {
public:
    int despawns = 0;
    void SpawnObjects(bool) override {}
    void DespawnObjects() override { ++despawns; }
};

// One straight path from start to end; AddChunk turns each into a LinePath of two points.
struct Line {
    Vector3 from, to;
};

// Runs the real level and runner over chunks placed by hand. Chunks are added before Start,
// because the level takes its track from the generator; revival points and obstacles are added
// after it, because the chunks are moved at the start and the positions given are world positions.
// A test then calls Die, Revive and Frames, and reads the tracking point from the level and the
// body from RunnerPosition.
class ReviveTest : public RunnerFixture {
protected:
    // A chunk whose paths are the given lines (world coordinates once the
    // level has started; the first is the entry path).
    LevelChunk* AddChunk(std::vector<Line> lines) {
        auto* object = Engine::SceneObject::Create("Chunk" + std::to_string(chunks.size()));
        // The generator moves every chunk by the level origin at the start.
        object->transform()->setPosition({0, 0, data.worldResetDistance()});
        auto* chunk = object->AddComponent<LevelChunk>();
        float length = 0.0f;
        std::vector<Vellgate::Level::Paths::LevelPath*> paths;
        for (const Line& line : lines) {
            auto* pathObject = Engine::SceneManager::active()->CreateObject("Path", object->transform());
            auto* path = pathObject->AddComponent<LinePath>();
            path->points = {PathPoint(line.from), PathPoint(line.to)};
            paths.push_back(path);
            length = std::max(length, line.to.z - lines.front().from.z);
        }
        chunk->_lengthInternalDontUse = length;
        chunk->_entryPaths = {paths.front()};
        chunk->_levelPaths = paths;
        // The generator gets all paths in the order given, so levelPaths()[1] in a test is the
        // second line of its list.
        generator->AddChunk(*chunk, paths);
        chunks.push_back(chunk);
        return chunk;
    }
    // Builds the level and brings the runner to a running state. Template and mask are set before
    // the level is made, and the controller and speed after StartGeneration, when there is a
    // runner to set them on.
    void Start() {
        data._characterTemplate = runnerTemplate;
        gameData._demolishLayerMask = 1u << ObstacleLayer;
        level = std::make_unique<Level>(data, *generator, speed, &powerups, nullptr, nullptr, &gameData, &gameTime,
                                        nullptr);
        level->setCameraShaker(&shaker);
        level->StartGeneration(run, [] {});
        // The first revive test checks that the controller is off during the glide and on again
        // afterwards, which needs it to be on to begin with.
        level->runner().ToggleCharacterController(true);
        level->runner().ChangeGameSpeed(speed.speed);
    }
    // Made a child of the chunk first and then placed, so the position is the world position given
    // and not an offset from the chunk. Listing it in the chunk is what makes it a candidate.
    Engine::Transform* RevivalPoint(LevelChunk& chunk, Vector3 position) {
        auto* point = Engine::SceneManager::active()->CreateObject("RevivalPoint", chunk.transform());
        point->transform()->setPosition(position);
        chunk._revivalPoints.push_back(point->transform());
        return point->transform();
    }
    // A cube of one unit around the position, so a height of 0.5 stands it on the track. It is not
    // yet known to its chunk as part of a group; that takes InitChunk.
    Obstacle* AddObstacle(LevelChunk& chunk, Vector3 position, ObjectGroup group = ObjectGroup::None) {
        auto* o = Engine::SceneManager::active()->CreateObject("Obstacle", chunk.transform());
        o->setLayer(ObstacleLayer);
        o->transform()->setPosition(position);
        o->AddComponent<Engine::BoxCollider>()->setSize({1, 1, 1});
        auto* obstacle = o->AddComponent<StaticObstacle>();
        obstacle->_objectGroup = group;
        return obstacle;
    }
    // Collects the chunk's obstacles and spawners, as its set-up does.
    void InitChunk(LevelChunk& chunk) {
        // Call it after the last obstacle or spawner has been added, since later ones would not be
        // collected.
        chunk.Init(nullptr, chunk.zone(), Vellgate::Level::LevelZoneSection::Start, spawnerData, false);
    }
    void Die(CollisionType type) { level->runner().Kill(type); }
    // The tracking point is moved before this returns, while the runner glides there over the next
    // frames. The count starts at zero each time, so 1 means this revive completed exactly once.
    void Revive() {
        completions = 0;
        level->Revive([this] { ++completions; });
    }
    void Frames(int n) { runtime->RunFrames(n); }
    Vector3 RunnerPosition() const { return level->runner().transform()->position(); }

    // Held by pointer so that tests looping over cases can replace it. The level refers to it, so
    // it is declared before the level and outlives it.
    std::unique_ptr<TestLevelGenerator> generator = std::make_unique<TestLevelGenerator>();
    LevelData data;
    NoRun run;
    NormalizedSpeed speed;
    CountingShaker shaker;
    Vellgate::Interactables::PowerupSpawnerData spawnerData;
    std::vector<LevelChunk*> chunks;
    std::unique_ptr<Level> level;
    int completions = 0;
};

// Two points lie within the radius of 15: one 12 ahead and 1.5 aside, about 12.1 away, and one 14
// straight ahead. The nearer wins though it is off the path, and the tracking point is its
// projection on the current path, hence z 12 and x 0.
TEST_F(ReviveTest, APointAheadWithinTheSafeRadiusAndBesideThePathKeepsThePath) {
    LevelChunk* chunk = AddChunk({{{0, 0, 0}, {0, 0, 100}}, {{6, 0, 0}, {6, 0, 100}}});
    Start();
    RevivalPoint(*chunk, {1.5f, 0, 12});
    RevivalPoint(*chunk, {0, 0, 14});
    Die(CollisionType::StraightLow);
    Revive();
    EXPECT_EQ(level->currentPath(), chunk->levelPaths()[0]);
    EXPECT_NEAR(level->currentPathPosition().z, 12.0f, 1e-3f) << "the nearest point ahead, 1.5 beside the path";
    EXPECT_NEAR(level->currentPathPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(level->distanceMovedOnCurrentChunk(), 12.0f, 1e-3f);
    EXPECT_FALSE(level->runner().controllerEnabled()) << "the glide runs with the controller off";
    EXPECT_EQ(completions, 0);

    // Ten frames are 1/6 s, so the two halves together allow 1/3 s for the glide.
    Frames(10);
    EXPECT_FALSE(level->runner().alive()) << "still gliding after 1/6 s";
    // The completion is counted and the runner is alive again in the same stretch of frames, with
    // the controller back on.
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(level->runner().alive());
    EXPECT_TRUE(level->runner().controllerEnabled());
    EXPECT_NEAR(RunnerPosition().z, 12.0f, 1e-3f);
    EXPECT_GT(level->runner().remainingShieldGracePeriod(), 0.0f) << "the first hits after a revive are absorbed";
}

// A runner that died on the ground may come back where it is. The obstacle 10 ahead would kill it
// again at once, so the way has to be cleared, but not before the glide is over.
TEST_F(ReviveTest, AGroundedRunnerWithoutAPointInRangeStaysAndClearsTheWayAfterwards) {
    LevelChunk* chunk = AddChunk({{{0, 0, 0}, {0, 0, 100}}});
    Start();
    RevivalPoint(*chunk, {0, 0, 20});
    Obstacle* ahead = AddObstacle(*chunk, {0, 0.5f, 10});
    Die(CollisionType::StraightLow);
    Revive();
    EXPECT_NEAR(level->currentPathPosition().z, 0.0f, 1e-3f) << "20 ahead is beyond the radius of 15";
    Frames(5);
    EXPECT_FALSE(ahead->isDemolished()) << "the way is cleared once the runner is back";
    Frames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ahead->isDemolished());
    EXPECT_EQ(shaker.shakes, 0) << "an in-place revive does not shake the camera";
}

// After a fall the radius of 15 does not apply: the point is about 20.9 away and still chosen. The
// level also changes to the path that passes nearest to it, so the runner does not come back over
// the gap.
TEST_F(ReviveTest, AFallOrARunnerInTheAirGoesToThePointsNearestPath) {
    LevelChunk* chunk = AddChunk({{{0, 0, 0}, {0, 0, 100}}, {{6, 0, 0}, {6, 0, 100}}});
    Start();
    RevivalPoint(*chunk, {6, 0, 20});
    Die(CollisionType::Fall);
    Revive();
    EXPECT_EQ(level->currentPath(), chunk->levelPaths()[1]) << "the current path passes the point 6 away";
    EXPECT_NEAR(level->currentPathPosition().z, 20.0f, 1e-3f);
    Frames(20);
    EXPECT_NEAR(RunnerPosition().x, 6.0f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

// With no point ahead the search follows the paths instead. It runs from 0 through 50 to 100,
// enters the second chunk there and goes one unit on, which gives z 101 and a distance of 1 on
// that chunk.
TEST_F(ReviveTest, AFallWithNoPointAheadGoesIntoTheNextNodeAndOneUnitOn) {
    LevelChunk* first = AddChunk({{{0, 0, 0}, {0, 0, 50}}, {{0, 0, 50}, {0, 0, 100}}});
    LevelChunk* second = AddChunk({{{0, 0, 100}, {0, 0, 200}}});
    Start();
    RevivalPoint(*first, {0, 0, -5}); // behind: not a candidate
    Die(CollisionType::FallBackwards);
    Revive();
    EXPECT_EQ(level->currentPath(), second->levelPaths()[0]) << "along the first chunk's two paths into the next";
    EXPECT_NEAR(level->currentPathPosition().z, 101.0f, 1e-3f);
    EXPECT_NEAR(level->distanceMovedOnCurrentChunk(), 1.0f, 1e-3f);
    EXPECT_TRUE(generator->traversed().empty()) << "the node change waits for the routine";
    Frames(20);
    // Raised once, for the node entered, and only after the runner has arrived.
    EXPECT_EQ(generator->traversed(), (std::vector<LevelChunk*>{second}));
    EXPECT_EQ(level->currentNode()->levelChunk(), second);
    EXPECT_EQ(completions, 1);
}

// The first case has nowhere to go on from the end of its single path. In the second the two paths
// lead into each other, so a search without a limit would not end; it stops after 100 attempts.
TEST_F(ReviveTest, ASearchThatGivesUpRevivesInPlaceAllTheSame) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::string error;
    };
    const Case cases[] = {
        {"no path after the end", {{{0, 0, 0}, {0, 0, 100}}}, "Failed to find new path after Path at position"},
        {"paths that only lead round",
         {{{0, 0, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 0}}},
         "Giving up finding new path after 100 attempts. Got to path: Path and position:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture: this undoes the SetUp that ran before the test or in the
        // round before, and the framework's own TearDown matches the last one.
        TearDown();
        SetUp();
        // The old generator still holds the chunks of the case before, so it is replaced along
        // with the list of chunks.
        generator = std::make_unique<TestLevelGenerator>();
        chunks.clear();
        LevelChunk* chunk = AddChunk(c.lines);
        Start();
        shaker.shakes = 0;
        // Collects from here on, after Start, so the single error expected is the one from the
        // revive.
        Vellgate::Tests::ConsoleErrors errors;
        Die(CollisionType::Fall);
        Revive();
        // The tracking point stays at the end of the last path tried; the
        // runner comes back there.
        Obstacle* ahead = AddObstacle(*chunk, level->currentPathPosition() + Vector3{0, 0.5f, 5});
        // An ASSERT, because the next line reads the first entry.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(c.error), std::string::npos) << errors.lines[0];
        Frames(20);
        EXPECT_EQ(completions, 1) << "the run is never left dead with a revive under way";
        EXPECT_TRUE(level->runner().alive());
        EXPECT_TRUE(ahead->isDemolished()) << "cleared ahead of where it comes back";
        EXPECT_EQ(shaker.shakes, 0);
        // The level refers to the generator, so it has to be gone before the next round replaces
        // that.
        level->Destroy();
        level.reset();
    }
}

// The reach is 30 at normal speed, 37.5 at 1.5 times and no more than 45 at three times; at half
// speed it does not drop below 30.
TEST_F(ReviveTest, DemolitionReachGrowsWithSpeedUpToItsCap) {
    struct Case {
        float normalized;
        float reach;
    };
    for (const Case& c : {Case{1.0f, 30.0f}, Case{1.5f, 37.5f}, Case{3.0f, 45.0f}, Case{0.5f, 30.0f}}) {
        SCOPED_TRACE(c.normalized);
        TearDown();
        SetUp();
        generator = std::make_unique<TestLevelGenerator>();
        chunks.clear();
        LevelChunk* chunk = AddChunk({{{0, 0, 0}, {0, 0, 200}}});
        Start();
        shaker.shakes = 0;
        // Set after Start and read when the obstacles are demolished, so the level needs no
        // rebuilding for it.
        speed.normalized = c.normalized;
        // The box starts one unit behind the runner.
        Obstacle* inside = AddObstacle(*chunk, {0, 0.5f, c.reach - 1.0f - 1.0f});
        // For a reach of 30 the box ends 29 ahead. The inner cube is centred at 28 and lies wholly
        // inside, this one at 30 begins at 29.5, so half a unit separates it from the box.
        Obstacle* outside = AddObstacle(*chunk, {0, 0.5f, c.reach - 1.0f + 1.0f});
        level->DemolishObstacles(false, true);
        EXPECT_TRUE(inside->isDemolished());
        EXPECT_FALSE(outside->isDemolished());
        // Called directly with the second flag set, demolition shakes the camera once, unlike the
        // clearing after a revive in place.
        EXPECT_EQ(shaker.shakes, 1);
        level->Destroy();
        level.reset();
    }
}

// Two obstacles of the group stand in reach and a third at 150, far beyond the box, so that one
// can only fall through its group. Two ungrouped ones differ in whether they may be demolished
// with physics, and two passes tell them apart.
TEST_F(ReviveTest, ObstaclesOfOneGroupBringDownTheirGroupOnce) {
    LevelChunk* chunk = AddChunk({{{0, 0, 0}, {0, 0, 200}}});
    Start();
    Obstacle* a = AddObstacle(*chunk, {0, 0.5f, 5}, ObjectGroup::Second);
    Obstacle* b = AddObstacle(*chunk, {2, 0.5f, 8}, ObjectGroup::Second);
    Obstacle* far = AddObstacle(*chunk, {0, 0.5f, 150}, ObjectGroup::Second);
    Obstacle* needsPhysics = AddObstacle(*chunk, {-2, 0.5f, 6});
    needsPhysics->_allowDemolishWithPhysics = false;
    Obstacle* physical = AddObstacle(*chunk, {-2, 0.5f, 9});
    physical->_allowDemolishWithPhysics = true;
    auto* spawnerObject = Engine::SceneManager::active()->CreateObject("Spawner", chunk->transform());
    auto* spawner = spawnerObject->AddComponent<CountingSpawner>();
    spawner->_objectGroup = ObjectGroup::Second;
    // Has to come after the spawner and all obstacles, or the group would miss members.
    InitChunk(*chunk);

    int physicalDemolitions = 0;
    // The subscription is kept in a variable so that it lasts over both passes.
    auto counted = physical->onDemolished().Subscribe([&](Obstacle&) { ++physicalDemolitions; });
    level->DemolishObstacles(true, true);
    EXPECT_EQ(spawner->despawns, 1) << "two obstacles of the group, one demolition of it";
    EXPECT_TRUE(a->isDemolished() && b->isDemolished() && far->isDemolished()) << "the whole group";
    EXPECT_FALSE(needsPhysics->isDemolished()) << "with physics only what allows it";
    EXPECT_TRUE(physical->isDemolished());

    // The second pass runs without physics over the same stretch. The obstacle refused before goes
    // now, and the one already down must not raise its event again.
    level->DemolishObstacles(false, false);
    EXPECT_TRUE(needsPhysics->isDemolished()) << "without physics it goes too";
    EXPECT_EQ(physicalDemolitions, 1) << "an ungrouped obstacle is demolished once";
}

} // namespace
