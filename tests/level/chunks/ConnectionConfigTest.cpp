/*
 * Drives chunk exits and their triggers by calling OnTriggerEnter directly, with no physics step.
 * A trigger fires its listeners for a collider that has a runner, then stays disabled until it is
 * reset. ConnectionTriggers::SetUp builds on this: it takes an exit, the run's runner and two
 * callbacks, and either spawns at once or waits for a trigger. The tests log each callback as a
 * string in a shared list, so both the calls and their order are compared. The last tests cover
 * the exit's own rules and its position in the world.
 */
#include "level/chunks/ConnectionConfig.h"

#include "TestRunner.h"
#include "engine/base/Errors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionTriggers.h"
#include "level/paths/LinePath.h"
#include "level/paths/SplinePath.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using ChunkTests::TestRunner;
using Engine::Vector3;

// Builds triggers and bodies in a live runtime. The listeners write to calls, which a test clears
// when it wants to look at one phase alone.
class TriggerFixture : public ::testing::Test {
protected:
    AutoTriggerReference* Trigger(const char* name) {
        auto* object = Engine::SceneObject::Create(name);
        // The collider goes on before the reference, so it is already there when the reference is
        // added.
        object->AddComponent<Engine::BoxCollider>()->setIsTrigger(true);
        return object->AddComponent<AutoTriggerReference>();
    }
    // Runners are listed in the order they are made, so runners[0] belongs to the first Body(true)
    // of a test.
    Engine::Collider* Body(bool withRunner) {
        auto* object = Engine::SceneObject::Create(withRunner ? "Runner" : "Crate");
        auto* collider = object->AddComponent<Engine::BoxCollider>();
        if (withRunner) runners.push_back(object->AddComponent<TestRunner>());
        return collider;
    }

    Engine::Runtime runtime;
    std::vector<TestRunner*> runners;
    std::vector<std::string> calls;
};

TEST_F(TriggerFixture, FiresOnceForARunnerInListenerOrderThenWaitsForReset) {
    AutoTriggerReference* trigger = Trigger("Trigger");
    Engine::Collider* crate = Body(false);
    Engine::Collider* runner = Body(true);
    trigger->AddListener([&](Engine::Collider&) { calls.push_back("first"); });
    trigger->AddListener(
        [&](Engine::Collider& entered) { calls.push_back("second:" + entered.sceneObject()->name()); });

    trigger->OnTriggerEnter(*crate);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(trigger->triggerCollider()->enabled()) << "a collider without a runner leaves it armed";

    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:Runner"}));
    EXPECT_FALSE(trigger->triggerCollider()->enabled());

    // Reset arms the collider again but also drops the listeners, so a reused trigger needs them
    // added anew.
    trigger->Reset();
    EXPECT_TRUE(trigger->triggerCollider()->enabled());
    EXPECT_EQ(trigger->listenerCount(), 0);
}

TEST_F(TriggerFixture, WithoutListenersStillDisablesAndReEnablingResets) {
    AutoTriggerReference* trigger = Trigger("Trigger");
    trigger->OnTriggerEnter(*Body(true));
    EXPECT_FALSE(trigger->triggerCollider()->enabled());

    // Added after the trigger fired, so only the switch off and on below can remove it.
    trigger->AddListener([&](Engine::Collider&) { calls.push_back("stale"); });
    trigger->sceneObject()->SetActive(false);
    trigger->sceneObject()->SetActive(true);
    EXPECT_TRUE(trigger->triggerCollider()->enabled());
    EXPECT_EQ(trigger->listenerCount(), 0) << "listeners never survive a re-enable";
}

TEST_F(TriggerFixture, AListenerMayResetItsOwnTriggerWhileItFires) {
    AutoTriggerReference* trigger = Trigger("Trigger");
    // Firing goes through the listeners present when it began: Reset inside the first doesn't keep
    // the second from being called, and the one added meanwhile isn't called in this round.
    trigger->AddListener([&](Engine::Collider&) {
        calls.push_back("resetting");
        trigger->Reset();
        trigger->AddListener([&](Engine::Collider&) { calls.push_back("added"); });
    });
    trigger->AddListener([&](Engine::Collider&) { calls.push_back("still called"); });
    Engine::Collider* runner = Body(true);
    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(calls, (std::vector<std::string>{"resetting", "still called"}));
    // Reset dropped the two original listeners, and the one added after it is what remains.
    EXPECT_EQ(trigger->listenerCount(), 1);
    trigger->Reset();
    EXPECT_EQ(trigger->listenerCount(), 0);
}

// How an exit grows the track, by its flags and triggers.
struct ExitCase {
    const char* name;
    bool autoSpawn;
    bool withSpawnTrigger;
    bool despawnAlternatives;
    bool despawnIsSpawnTrigger;
    // What SetUp itself must call, before anything enters a trigger; the next list holds what the
    // run's runner entering the spawn trigger adds.
    std::vector<std::string> atOnce;
    std::vector<std::string> afterSpawnTrigger;
};

class ExitSetUp : public TriggerFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitSetUp, SpawnsAndDespawnsAtTheRightMoment) {
    const ExitCase& c = GetParam();
    ConnectionConfig exit;
    exit._autoSpawnConnection = c.autoSpawn;
    exit._despawnAlternativeConnections = c.despawnAlternatives;
    AutoTriggerReference* spawn = c.withSpawnTrigger ? Trigger("Spawn") : nullptr;
    // With despawnIsSpawnTrigger one trigger does both jobs, so such a case needs withSpawnTrigger
    // as well, or both references would be null.
    AutoTriggerReference* despawn = c.despawnIsSpawnTrigger ? spawn : Trigger("Despawn");
    exit._spawnTriggerReference = spawn;
    exit._despawnTriggerReference = despawn;
    // Made first, so that runners[0], handed to SetUp below, is this body's runner.
    Engine::Collider* runner = Body(true);
    Engine::Collider* otherRunner = Body(true);

    ConnectionTriggers::SetUp(
        exit, runners[0], [&] { calls.push_back("spawn"); }, [&] { calls.push_back("despawn"); });
    EXPECT_EQ(calls, c.atOnce);

    // Cleared so that a second spawn would show: the AutoSpawn case has a spawn trigger too, and
    // entering it must add nothing.
    calls.clear();
    if (spawn) {
        spawn->OnTriggerEnter(*otherRunner);
        EXPECT_TRUE(calls.empty()) << "another run's runner is ignored";
        spawn->OnTriggerEnter(*runner);
    }
    EXPECT_EQ(calls, c.afterSpawnTrigger);
    // Left out for auto spawn, where the trigger has no spawning to do.
    if (spawn && !c.autoSpawn) {
        EXPECT_FALSE(spawn->sceneObject()->activeSelf()) << "a fired spawn trigger is put away";
    }
}

// The names become test name suffixes, so they must be unique and free of spaces. In the last case
// one entry calls both callbacks, and the new track has to be spawned before the alternatives go.
INSTANTIATE_TEST_SUITE_P(
    Exits, ExitSetUp,
    ::testing::Values(ExitCase{"AutoSpawn", true, true, false, false, {"spawn"}, {}},
                      ExitCase{"NoAutoSpawnNoTriggerSpawnsAtOnce", false, false, false, false, {"spawn"}, {}},
                      ExitCase{"SpawnTrigger", false, true, false, false, {}, {"spawn"}},
                      ExitCase{
                          "DespawnOnTheSpawnTriggerSpawnsFirst", false, true, true, true, {}, {"spawn", "despawn"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerFixture, ASeparateDespawnTriggerThrowsAwayTheOtherBranchOnItsOwn) {
    ConnectionConfig exit;
    exit._despawnAlternativeConnections = true;
    exit._despawnTriggerReference = Trigger("Despawn");
    // Switched off beforehand to show that SetUp activates the trigger it needs.
    exit._despawnTriggerReference->sceneObject()->SetActive(false);
    Engine::Collider* runner = Body(true);
    ConnectionTriggers::SetUp(
        exit, runners[0], [&] { calls.push_back("spawn"); }, [&] { calls.push_back("despawn"); });
    EXPECT_TRUE(exit._despawnTriggerReference->sceneObject()->activeSelf());
    exit._despawnTriggerReference->OnTriggerEnter(*runner);
    // The spawn comes from SetUp, as this exit has no spawn trigger; the despawn comes from the
    // runner entering.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn", "despawn"}));
    EXPECT_FALSE(exit._despawnTriggerReference->sceneObject()->activeSelf());
}

TEST_F(TriggerFixture, ValidationReportsEveryBrokenRuleInOrder) {
    ConnectionConfig exit;
    exit._autoSpawnConnection = false;
    exit._despawnAlternativeConnections = true;
    // One null element is enough to make the list invalid; the empty list is checked at the end.
    exit._paths = {nullptr};
    std::vector<std::string> problems;
    EXPECT_FALSE(exit.Validate(problems));
    EXPECT_EQ(problems,
              (std::vector<std::string>{"Auto spawn connection is false, but no spawn trigger is set!",
                                        "Despawn connection is true, but no trigger is set!",
                                        "Paths list of connection config is either empty or contains null elements!"}));

    auto* lane = Engine::SceneObject::Create("Lane")->AddComponent<Paths::LinePath>();
    // The default flags need no triggers, so a single non-null path makes the config valid.
    ConnectionConfig valid;
    valid._paths = {lane};
    problems.clear();
    EXPECT_TRUE(valid.Validate(problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(ConnectionConfig::IsPathListValid({}));
}

TEST_F(TriggerFixture, ExitOfASplineIsItsLastControlPointInWorldSpace) {
    auto* parent = Engine::SceneObject::Create("Chunk");
    // A quarter turn about y takes local +z to world +x: the last point (0, 5, 30) becomes (30, 5,
    // 0), and adding the chunk's (10, 0, 100) gives (40, 5, 100).
    parent->transform()->SetPositionAndRotation(Vector3(10.0f, 0.0f, 100.0f),
                                                glm::angleAxis(glm::radians(90.0f), Vector3(0.0f, 1.0f, 0.0f)));
    auto* spline = Engine::SceneObject::Create("Ramp", parent->transform())->AddComponent<Paths::SplinePath>();
    spline->points = {Paths::PathPoint(Vector3(0.0f, 0.0f, 0.0f)), Paths::PathPoint(Vector3(0.0f, 5.0f, 30.0f))};
    ConnectionConfig exit;
    exit._paths = {spline};
    const Vector3 position = exit.exitPosition();
    EXPECT_NEAR(position.x, 40.0f, 1e-3f);
    EXPECT_NEAR(position.y, 5.0f, 1e-3f);
    EXPECT_NEAR(position.z, 100.0f, 1e-3f);
    // The straight line between the two points would give 30 / sqrt(925), about 0.986, which is
    // outside this tolerance: the forward isn't simply that line's direction.
    EXPECT_NEAR(exit.exitForward().x, 1.0f, 1e-2f);

    // Without paths there is no exit point, and the call throws instead of returning a default
    // position.
    EXPECT_THROW((void)ConnectionConfig{}.exitPosition(), Engine::ArgumentOutOfRangeError);
}

} // namespace
