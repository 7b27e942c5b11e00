// Lane changes through the real level and runner on one chunk with
// parallel straight paths: the side search and its refusals, the lane the
// runner settles in, reversal mid-change, the smallest duration, path-type
// triggers and the underground transition path.
#include "../character/RunnerFixture.h"
#include "NoRun.h"
#include "engine/base/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/TestLevelGenerator.h"
#include "level/paths/LinePath.h"
#include "level/paths/PathChangeTrigger.h"
#include "run/IRun.h"
#include "run/input/SwipeDirection.h"
#include "run/level/Level.h"
#include "run/level/LevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Generation::TestLevelGenerator;
using Vellgate::Level::Paths::LevelPath;
using Vellgate::Level::Paths::LinePath;
using Vellgate::Level::Paths::PathPoint;
using Vellgate::Level::Paths::RelativeDirection;
using Vellgate::Run::Character::Lane;
using Vellgate::Run::Input::SwipeDirection;
using Vellgate::Run::Level::Level;
using Vellgate::Run::Level::LevelData;
using PathType = LevelPath::LevelPathType;

// Only x is required, so a test can write {2} for a primary path on the ground that allows lane
// changes.
struct PathSpec {
    float x;
    float y = 0.0f;
    PathType type = PathType::Primary;
    bool allowLaneChange = true;
};

// Drives a real Level over a TestLevelGenerator and records what the level and the runner
// announce. Tests call Start once, then Steps to let time pass; Steps does not step the physics
// world, so a test that needs trigger contacts does that itself.
class LaneChangeTest : public RunnerFixture {
protected:
    // One 300-long chunk whose paths run side by side along +z; the runner
    // starts on the first.
    void Start(std::vector<PathSpec> specs) {
        auto* object = Engine::SceneObject::Create("Chunk");
        chunk = object->AddComponent<LevelChunk>();
        chunk->_lengthInternalDontUse = 300.0f;
        paths.clear();
        for (const PathSpec& spec : specs) {
            auto* pathObject = Engine::SceneManager::active()->CreateObject("Path", object->transform());
            auto* path = pathObject->AddComponent<LinePath>();
            path->points = {PathPoint({spec.x, spec.y, 0}), PathPoint({spec.x, spec.y, 300})};
            path->pathType = spec.type;
            path->_allowLaneChange = spec.allowLaneChange;
            paths.push_back(path);
        }
        // The first path is the only entry, which is what puts the runner on it. The specs must
        // therefore not be empty.
        chunk->_entryPaths = {paths.front()};
        chunk->_levelPaths = {paths.begin(), paths.end()};
        generator->AddChunk(*chunk, {paths.begin(), paths.end()});
        data._characterTemplate = runnerTemplate;
        level = std::make_unique<Level>(data, *generator, speed, &powerups, nullptr, nullptr, &gameData, &gameTime,
                                        nullptr);
        // Subscribed before StartGeneration, so an event raised while starting would be recorded
        // too and break the checks for an empty list.
        subs.push_back(level->onLaneChangeStarted().Subscribe([this](RelativeDirection d) { started.push_back(d); }));
        subs.push_back(level->onLaneChangeEnded().Subscribe([this](Lane l) { ended.push_back(l); }));
        // The runner's own event is kept apart from the level's, so a test can show that both fire
        // in the same order or that a refusal reaches neither.
        subs.push_back(
            level->runner().laneChangeStarted().Subscribe([this](RelativeDirection d) { runnerStarted.push_back(d); }));
        level->StartGeneration(run, [] {});
        level->runner().ToggleCharacterController(true);
        level->runner().ChangeGameSpeed(speed.speed);
        level->runner().SetInputAllowed(true);
    }
    void Steps(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            // Lane changes are timed in game time, so the clock moves by the same step as the
            // level, and before it.
            gameTime.Advance(dt);
            level->FixedUpdate(dt, true);
        }
    }
    float RunnerX() const { return level->runner().transform()->position().x; }

    // Held by pointer so that a test running several cases can swap in an empty generator. The
    // level keeps using the one it was given, so it must be destroyed before the swap.
    std::unique_ptr<TestLevelGenerator> generator = std::make_unique<TestLevelGenerator>();
    LevelData data;
    NoRun run;
    LevelChunk* chunk = nullptr;
    std::vector<LinePath*> paths;
    std::unique_ptr<Level> level;
    std::vector<RelativeDirection> started;
    std::vector<RelativeDirection> runnerStarted;
    std::vector<Lane> ended;
    std::vector<Engine::Subscription> subs;
};

// Lanes are 2 apart: 0, 2 and 4 are the named ones. The index counts columns beyond the outer two,
// so 6 gives (6 - 4) × 0.5 = 1 and -2 gives -1. Index 0 does not imply a named lane: 1, 3, -1 and
// 5 are Other with index 0.
TEST(LaneOf, SettledColumnsNameTheLaneAndCountTheOuterOnes) {
    struct Case {
        float x;
        Lane lane;
        int index;
    };
    const Case cases[] = {
        {0, Lane::Left, 0},    {2, Lane::Center, 0},    {4, Lane::Right, 0},   {1, Lane::Other, 0},
        {3, Lane::Other, 0},   {-2, Lane::Other, -1},   {-4, Lane::Other, -2}, {6, Lane::Other, 1},
        {8, Lane::Other, 2},   {2.5f, Lane::Center, 0}, {-1, Lane::Other, 0},  {5, Lane::Other, 0},
        {-3, Lane::Other, -2}, {7, Lane::Other, 2},
    };
    // Halves go to the even neighbour: 2.5 is column 2; -1 × 0.5 = -0.5 is
    // 0; -3 × 0.5 = -1.5 is -2; (7 - 4) × 0.5 = 1.5 is 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Level::LaneOf(c.x), c.lane);
        EXPECT_EQ(Level::OtherLaneIndexOf(c.x), c.index);
    }
}

// Each case has two paths, the first under the runner and the second on the side of the swipe, and
// builds its own chunk and level. The level's path changes with the swipe; the lane is reported
// only when the runner gets there.
TEST_F(LaneChangeTest, ASwipeMovesTheRunnerAndTheLaneIsNamedOnArrival) {
    struct Case {
        float from, to;
        SwipeDirection swipe;
        Lane lane;
        int index;
    };
    const Case cases[] = {
        {0, 2, SwipeDirection::Right, Lane::Center, 0},
        {0, -2, SwipeDirection::Left, Lane::Other, -1},
        {4, 8, SwipeDirection::Right, Lane::Other, 2},
        {2, 1, SwipeDirection::Left, Lane::Other, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Start({{c.from}, {c.to}});
        Steps(2);
        input.TriggerSwipeStart(c.swipe);
        EXPECT_EQ(level->currentPath(), paths[1]) << "the tracking point switched at once";
        EXPECT_EQ(level->runner().laneChangeOrigin(), c.from);
        EXPECT_EQ(level->runner().laneChangeTarget(), c.to);
        // |dx| / 10 units per second of game time.
        EXPECT_FLOAT_EQ(level->runner().laneChangeDuration(), std::fabs(c.to - c.from) / 10.0f);
        // 0.06 seconds, less than the shortest change here: from 2 to 1 takes 1 / 10 = 0.1.
        Steps(3);
        EXPECT_TRUE(ended.empty()) << "not there yet";
        // Now 33 steps or 0.66 seconds in all, past the longest change, 4 to 8 in 0.4.
        Steps(30);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0], c.lane);
        EXPECT_EQ(level->currentLane(), c.lane);
        EXPECT_EQ(level->otherLaneIndex(), c.index);
        EXPECT_EQ(level->runner().currentLaneChangeDirection(), RelativeDirection::None);
        EXPECT_FLOAT_EQ(RunnerX(), c.to);
        // Takes the case down by hand, since Start runs again in the same test. The level goes
        // before the generator it uses, and the chunk's destruction is deferred, so it is run
        // here; otherwise the old chunk would still be in the scene for the next case.
        level->Destroy();
        level.reset();
        Engine::Object::Destroy(chunk->sceneObject());
        runtime->scenes().RunDeferredDestroys();
        generator = std::make_unique<TestLevelGenerator>();
        started.clear(), ended.clear(), runnerStarted.clear(), subs.clear();
    }
}

// The ban belongs to the path the runner is on, so a free neighbour to the right does not help.
TEST_F(LaneChangeTest, RefusedRequestsChangeNothing) {
    // Current path at x 2 forbids lane changes; a neighbour lies at 4.
    Start({{2, 0, PathType::Primary, false}, {4}});
    Steps(2);
    const Vector3 tracking = level->currentPathPosition();
    auto r = level->AttemptChangeLane(RelativeDirection::Right, std::nullopt, PathType::Any, -1);
    EXPECT_FALSE(r.didChangeLane);
    // This refusal reports the tracking position as both origin and target, a move of no length.
    EXPECT_EQ(r.laneChangeOrigin, tracking);
    EXPECT_EQ(r.laneChangeTarget, tracking);
    // The same request by way of the input, which must leave the path, the level's events and the
    // runner untouched.
    input.TriggerSwipeStart(SwipeDirection::Right);
    EXPECT_EQ(level->currentPath(), paths[0]);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(runnerStarted.empty());
    EXPECT_EQ(level->runner().currentLaneChangeDirection(), RelativeDirection::None);
}

// The only neighbour lies to the left, so a search to the right has to come back empty instead of
// taking the nearest path on either side. Unlike the refusal by a path that forbids changes,
// origin and target differ here.
TEST_F(LaneChangeTest, NoPathOnThatSideFailsFromTheRunnerToTheCurrentPath) {
    Start({{4}, {2}});
    Steps(2);
    const Vector3 runner = level->runner().transform()->position();
    const Vector3 current = paths[0]->GetPos(level->currentPathT());
    auto r = level->AttemptChangeLane(RelativeDirection::Right, std::nullopt, PathType::Any, -1);
    EXPECT_FALSE(r.didChangeLane);
    EXPECT_EQ(r.laneChangeOrigin, runner);
    EXPECT_EQ(r.laneChangeTarget, current);
    EXPECT_EQ(level->currentPath(), paths[0]);
    EXPECT_TRUE(started.empty());
}

TEST_F(LaneChangeTest, AFoundPathOutOfReachAboveTrackAndRunnerIsRefused) {
    // Found from a position high above both: the path at (4, 20) lies 2
    // from it but 20 above the track and the runner.
    Start({{2}, {4, 20}});
    Steps(2);
    const Vector3 runner = level->runner().transform()->position();
    // An explicit position takes the place of the usual starting point of the search, and None
    // leaves the side open.
    auto r = level->AttemptChangeLane(RelativeDirection::None, Vector3{2, 20, runner.z}, PathType::Any, -1);
    EXPECT_FALSE(r.didChangeLane);
    EXPECT_EQ(r.laneChangeOrigin, runner);
    EXPECT_EQ(level->currentPath(), paths[0]);
    // The same path within reach of the runner is taken, raising a start
    // with no direction.
    r = level->AttemptChangeLane(RelativeDirection::None, Vector3{2, 20, runner.z}, PathType::Any, 25);
    EXPECT_TRUE(r.didChangeLane);
    EXPECT_EQ(level->currentPath(), paths[1]);
    // A single entry also shows that the refused attempt before it raised nothing.
    EXPECT_EQ(started, (std::vector<RelativeDirection>{RelativeDirection::None}));
}

TEST_F(LaneChangeTest, ASwipeBackMidChangeReturnsToTheFormerPath) {
    Start({{2}, {4}, {0}});
    Steps(2);
    input.TriggerSwipeStart(SwipeDirection::Right);
    Steps(3); // part of the way to 4
    const float x = RunnerX();
    // Both bounds are strict, so the swipe back really comes during the change; the checks below
    // would mean little from a settled lane.
    ASSERT_GT(x, 2.0f);
    ASSERT_LT(x, 4.0f);
    input.TriggerSwipeStart(SwipeDirection::Left);
    // Left of 4 the nearer path is 2. Counting from the path being left behind, at 2, would have
    // led to 0.
    EXPECT_EQ(level->currentPath(), paths[0]) << "measured from the path it was heading to";
    EXPECT_EQ(started, (std::vector<RelativeDirection>{RelativeDirection::Right, RelativeDirection::Left}));
    EXPECT_EQ(runnerStarted, started);
    // The new change starts from where the runner is, not from a lane's column, so there is no
    // jump sideways.
    EXPECT_FLOAT_EQ(level->runner().laneChangeOrigin(), x);
    EXPECT_EQ(level->runner().laneChangeTarget(), 2.0f);
    Steps(30);
    // One end for two starts: the interrupted change does not report an arrival at 4.
    EXPECT_EQ(ended, (std::vector<Lane>{Lane::Center}));
}

TEST_F(LaneChangeTest, AChangeOfNoLengthTakesTheSmallestDurationAndEndsAtOnce) {
    Start({{2}});
    Steps(1);
    // Goes straight to the runner, past the level's path search, because a search would not yield
    // a move from 2 to 2.
    level->runner().SetLaneChangeDirection(RelativeDirection::Right, Vector3{2, 0, 0}, Vector3{2, 0, 0});
    // 0 / 10 would be a duration of 0; the lower limit keeps it positive for whatever divides by
    // it.
    EXPECT_EQ(level->runner().laneChangeDuration(), Engine::Epsilon);
    // A single step of 0.02 is far longer than that duration, so the change ends in it and the
    // lane is named from x 2.
    Steps(1);
    EXPECT_EQ(ended, (std::vector<Lane>{Lane::Center}));
    EXPECT_EQ(level->runner().currentLaneChangeDirection(), RelativeDirection::None);
}

TEST_F(LaneChangeTest, PathTypeTriggersSwitchWithoutALaneEventUnlessIgnoredMidChange) {
    Start({{2}, {4}, {-2, 0, PathType::TransitionToRoof}});
    Steps(1);
    // The flag is false, so the request would count even during a lane change. The switch happens
    // without a start event because it is not a lane change.
    level->OnAttemptChangeToPathType(PathType::TransitionToRoof, false);
    EXPECT_EQ(level->currentPath(), paths[2]);
    EXPECT_TRUE(started.empty());
    level->OnAttemptChangeToPathType(PathType::TransitionToRoof, false);
    EXPECT_EQ(level->currentPath(), paths[2]) << "the current path takes part in the search";
    // Two primary paths are on offer; from x -2 the one at 2 is 4 away and the one at 4 is 6 away,
    // so the nearer is taken.
    level->OnAttemptChangeToPathType(PathType::Primary, false);
    EXPECT_EQ(level->currentPath(), paths[0]);
    input.TriggerSwipeStart(SwipeDirection::Right);
    ASSERT_EQ(level->currentPath(), paths[1]);
    // No step has run since the swipe, so the change is still under way and the flag makes the
    // level drop the request.
    level->OnAttemptChangeToPathType(PathType::TransitionToRoof, true);
    EXPECT_EQ(level->currentPath(), paths[1]) << "ignored during a lane change";
}

TEST_F(LaneChangeTest, RunningIntoAPathChangeTriggerSwitchesThePath) {
    Start({{2}, {2.5f, 0, PathType::TransitionToRoof}});
    auto* volume = Engine::SceneManager::active()->CreateObject("RoofTrigger", chunk->transform());
    // Three units along from z -1000, where the runner sets out. The box is 4 wide around x 2, so
    // it covers the lane the runner is in.
    volume->transform()->setPosition({2, 1, -1000 + 3});
    auto* box = volume->AddComponent<Engine::BoxCollider>();
    box->setSize({4, 2, 1});
    box->setIsTrigger(true);
    volume->AddComponent<Vellgate::Level::Paths::PathChangeTrigger>()->_typeToChangeTo = PathType::TransitionToRoof;
    // Stops at the switch, or after 20 steps if the trigger is missed, so a failure shows in the
    // check below instead of as an endless loop.
    for (int i = 0; i < 20 && level->currentPath() == paths[0]; ++i) {
        Steps(1);
        // Steps moves the level only; the overlap with the trigger is found when the physics world
        // steps.
        world->Step();
    }
    EXPECT_EQ(level->currentPath(), paths[1]);
    EXPECT_TRUE(started.empty());
}

TEST_F(LaneChangeTest, OnAnUndergroundTransitionPathOnlyTheRollRemains) {
    // The runner starts on the primary path and is sent onto the ramp path
    // by its trigger; no floor below, so only the hold keeps it up.
    Start({{2}, {2, 0.4f, PathType::TransitionToUnderGround}, {0}, {4}});
    Steps(2);
    level->OnAttemptChangeToPathType(PathType::TransitionToUnderGround, false);
    ASSERT_EQ(level->currentPath(), paths[1]);
    auto& runner = level->runner();
    EXPECT_TRUE(runner.laneChangeDisabled());
    EXPECT_TRUE(runner.verticalMovement()->rolling()) << "entering it rolls";
    input.TriggerSwipeStart(SwipeDirection::Left);
    input.TriggerSwipeStart(SwipeDirection::Right);
    input.TriggerSwipeStart(SwipeDirection::Up);
    EXPECT_EQ(level->currentPath(), paths[1]);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(runner.isJumping());
    // With the floor 100 down nothing can catch the runner, and 50 steps give a whole second in
    // which a fall would show.
    floor->transform()->setPosition({0, -100, 0});
    Steps(50);
    // Each step starts back at the path height; only that step's fall (at
    // most the terminal speed × step) is below it, not a second of falling.
    EXPECT_GT(runner.transform()->position().y, 0.4f - 30.0f * 0.02f - 1e-3f) << "held at the path height";
    // Leaving it gives lane changes and jumps back.
    level->OnAttemptChangeToPathType(PathType::Primary, false);
    EXPECT_FALSE(runner.laneChangeDisabled());
    input.TriggerSwipeStart(SwipeDirection::Right);
    EXPECT_EQ(level->currentPath(), paths[3]);
}

} // namespace
