/*
 * Drives a level chunk through its life with GoogleTest: building a template, placing it through a
 * pool, Init, running, Despawn and reuse. Subclasses of the chunk's parts override its hooks and
 * append "<object>:<call>" to one shared list, so a test proves the order of work by comparing
 * that list with a literal one. The fixtures build the templates, own the pools and carry the
 * powerup distances that Init reads and updates. Tests clear the list just before the step they
 * examine, since setup steps write to it as well. Later groups check geometry, world transitions,
 * template validation and powerup spacing.
 */
#include "level/chunks/LevelChunk.h"

#include "TestRunner.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolFactory.h"
#include "engine/base/Errors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/Obstacle.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/ShieldPickup.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "interactables/WeightedPowerupSpawner.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockSlot.h"
#include "level/art/PooledSceneObjectSpawner.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/LevelChunkAnalyticsTag.h"
#include "level/paths/LinePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Interactables;
using ChunkTests::TestRunner;
using Engine::SceneObject;
using Engine::Vector3;
using Vellgate::Core::Pools::Pool;
using Vellgate::Core::Pools::PoolData;
using Vellgate::Core::Pools::PoolFactory;

// Everything the chunk calls, in order, as "<object>:<call>".
std::vector<std::string>& Calls() {
    // A function-local static is built on first use and then lives until the program ends, so
    // entries outlast a single test. The fixture constructor empties it for that reason.
    static std::vector<std::string> calls;
    return calls;
}
// The name is that of the scene object the component sits on, so entries read
// "Spawner:Initialize", or "Chunk(Clone):Despawned" for the root of a pooled copy. Two objects
// with the same name could not be told apart in the list.
void Record(const Engine::Component* who, const std::string& call) { Calls().push_back(who->name() + ":" + call); }

// Replaces the spawner's work completely: no override calls the base, so nothing is spawned and
// only the order of calls remains. Here and in the classes below, declaring the copy constructor
// suppresses the implicit default one, so both are written out.
class RecordingSpawner : public InteractableObjectSpawner {
public:
    RecordingSpawner() = default;
    RecordingSpawner(const RecordingSpawner&) = default;
    void Initialize(LevelWorld) override { Record(this, "Initialize"); }
    void SpawnObjects(bool) override { Record(this, "SpawnObjects"); }
    void DespawnObjects() override { Record(this, "DespawnObjects"); }
};

// Unlike the plain recording spawner this one still spawns and returns a real powerup, because the
// life cycle test also checks the spawn result and the pickup pool. Only Initialize is cut down to
// its record.
class RecordingPowerupSpawner : public WeightedPowerupSpawner {
public:
    RecordingPowerupSpawner() = default;
    RecordingPowerupSpawner(const RecordingPowerupSpawner&) = default;
    void Initialize(LevelWorld) override { Record(this, "Initialize"); }
    void DespawnObjects() override {
        Record(this, "DespawnObjects");
        // The base call gives the spawned pickup back to its pool. Without it the Shield pool
        // would still count 0 inactive pickups after the chunk's Despawn, where the test expects
        // 1.
        WeightedPowerupSpawner::DespawnObjects();
    }

protected:
    // Asking for the delegate stands in the list as "SpawnObjects". The entry is therefore made
    // when the delegate is requested, before the base has returned the function that does the
    // spawning.
    SpawnMethod GetSpawnDelegate() override {
        Record(this, "SpawnObjects");
        return WeightedPowerupSpawner::GetSpawnDelegate();
    }
};

// The recorded texts differ from the method names: OnInit is logged as "DoInit", OnDemolish as
// "DoDemolish" and OnChunkDespawned as "DoChunkDespawned". Search for the logged text when an
// expected list fails. Only demolishing goes on to the base class.
class RecordingObstacle : public Obstacle {
public:
    RecordingObstacle() = default;
    RecordingObstacle(const RecordingObstacle&) = default;
    bool needsUpdate() const override { return false; }
    void OnChunkEntered() override { Record(this, "OnChunkEntered"); }

protected:
    void OnInit(Vellgate::Run::Character::ICharacter*) override { Record(this, "DoInit"); }
    void OnDemolish(bool usingPhysics) override {
        Record(this, "DoDemolish");
        Obstacle::OnDemolish(usingPhysics);
    }
    void OnChunkDespawned() override { Record(this, "DoChunkDespawned"); }
};

class RecordingGroup : public WeightedEnableRandomObjectGroup {
public:
    RecordingGroup() = default;
    RecordingGroup(const RecordingGroup&) = default;
    // The quality flag becomes part of the text, so comparing the list also proves which value
    // Init handed down.
    void Randomize(bool highQuality) override { Record(this, highQuality ? "Randomize(high)" : "Randomize(low)"); }
};

class RecordingReleaseArt : public Art::UpdateSpecificArtPlacement {
public:
    RecordingReleaseArt() = default;
    RecordingReleaseArt(const RecordingReleaseArt&) = default;
    void Init(LevelZone) override { Record(this, "Init"); }
    void Despawn() override { Record(this, "Despawn"); }
};

class RecordingRoadArt : public Art::RoadArtPlacement {
public:
    RecordingRoadArt() = default;
    RecordingRoadArt(const RecordingRoadArt&) = default;
    void Init(LevelWorld, LevelZone) override { Record(this, "Init"); }
    void Despawn() override { Record(this, "Despawn"); }
};

class RecordingContainer : public Art::ArtblockContainer {
public:
    RecordingContainer() = default;
    RecordingContainer(const RecordingContainer&) = default;
    Engine::Routine Spawn(LevelWorld, LevelZone, LevelZoneSection) override {
        Record(this, "Spawn");
        // The co_return makes this function a coroutine, which its Engine::Routine return type
        // calls for. The body has no suspension point of its own, so once started it records and
        // finishes without waiting for a frame.
        co_return;
    }
    void Despawn() override { Record(this, "Despawn"); }
};

class RecordingArtblock : public Art::ArtblockChunk {
public:
    RecordingArtblock() = default;
    RecordingArtblock(const RecordingArtblock&) = default;
    void OnCreated() override { Record(this, "OnCreated"); }
    void OnSpawned() override { Record(this, "OnSpawned"); }
    void OnDespawned() override { Record(this, "OnDespawned"); }
};

class RecordingPooled : public Vellgate::Core::Pools::PooledSceneObject {
public:
    RecordingPooled() = default;
    RecordingPooled(const RecordingPooled&) = default;
    void OnSpawned() override { Record(this, "spawned"); }
    void OnDespawned() override { Record(this, "despawned"); }
};

class RecordingChunk : public LevelChunk {
public:
    RecordingChunk() = default;
    RecordingChunk(const RecordingChunk&) = default;

protected:
    // Recorded under the chunk's own name, which lets the life cycle test show that this hook
    // comes after the onDespawn subscribers.
    void Despawned() override { Record(this, "Despawned"); }
};

// Builds chunk templates: three lanes at x 0, 2 and 4 from z 0 to the
// length, facing +z with the entry at the origin, one exit over the lanes.
class ChunkFixture : public ::testing::Test {
protected:
    ChunkFixture() { Calls().clear(); }
    // The pickup pools, RoutineUtil and PoolFactory hold static state that would leak into the
    // next test. A destructor body runs before the members are destroyed, so this state is dropped
    // while the runtime and the chunk pools still exist.
    ~ChunkFixture() override {
        ShieldPickup::setPool(nullptr);
        CoinMagnetPickup::setPool(nullptr);
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        PoolFactory::ResetForTests();
    }

    // The position is local to the parent. A chunk placed at z 100 therefore has a child made here
    // at z 10 standing at world z 110.
    SceneObject* Child(SceneObject* parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
        SceneObject* child = SceneObject::Create(name, parent->transform());
        child->transform()->setLocalPosition(at);
        return child;
    }

    // Chunk is named by the caller or falls back to LevelChunk. std::type_identity_t keeps the
    // fill parameter out of template argument deduction; otherwise the compiler would try to
    // deduce Chunk from a lambda, which is not a std::function, and the call would not compile.
    template <class Chunk = LevelChunk>
    Chunk* Template(float length, LevelWorld world = LevelWorld::Main,
                    const std::type_identity_t<std::function<void(SceneObject*, Chunk*)>>& fill = {}) {
        SceneObject* root = runtime.scenes().CreateTemplate("Chunk");
        auto* chunk = root->AddComponent<Chunk>();
        chunk->_world = world;
        chunk->_analyticsTag = &tag;
        ConnectionConfig exit;
        // The exit leads to the chunk's own world, so a plain template makes no world transition
        // until a test replaces its exits.
        exit._world = world;
        // The same three lane objects go into the level, entry and exit lists, from low x to high
        // x. The order matters: index 0 begins at the origin and index 1, at x 2, is the middle
        // path. Reversing one list does not move the lanes themselves or disturb the other lists.
        for (float x : {0.0f, 2.0f, 4.0f}) {
            auto* lane = Child(root, "Lane")->AddComponent<Paths::LinePath>();
            lane->points = {Paths::PathPoint(Vector3(x, 0.0f, 0.0f)), Paths::PathPoint(Vector3(x, 0.0f, length))};
            chunk->_levelPaths.push_back(lane);
            chunk->_entryPaths.push_back(lane);
            exit._paths.push_back(lane);
        }
        chunk->_exitConfigs = std::vector<ConnectionConfig>{exit};
        // Runs last so that a test can add children or undo what was set above, such as resetting
        // the exit configs. The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (fill) fill(root, chunk);
        return chunk;
    }

    template <class Chunk>
    Chunk* Place(Chunk* chunkTemplate, Vector3 at = Vector3(0.0f)) {
        // Each call makes a pool of its own and keeps it in the fixture, in the order of placing.
        // The first chunk placed in a test thus belongs to pools[0], the pool that Reuse draws
        // from.
        auto& pool =
            pools.emplace_back(std::make_unique<Pool<LevelChunk>>(PoolData{0, chunkTemplate->sceneObject()}, nullptr));
        // The pool is typed for LevelChunk whatever the template holds, so the instance is cast
        // back to the caller's type. The quaternion (1, 0, 0, 0) is the identity, meaning no turn.
        return dynamic_cast<Chunk*>(pool->Get(nullptr, at, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
    }

    // The instance the first pool hands out next (the one put back last).
    LevelChunk* Reuse(Vector3 at = Vector3(0.0f)) {
        return pools.front()->Get(nullptr, at, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // T appears in no parameter, so callers must name it. The pool has to be registered before a
    // chunk's Init spawns that pickup, which is why tests call this first.
    template <class T>
    void PickupPool(const char* name) {
        SceneObject* root = runtime.scenes().CreateTemplate(name);
        root->AddComponent<T>();
        PoolFactory::Create<T>(PoolData{0, root});
    }

    TestRunner* Runner(const char* name) { return SceneObject::Create(name)->AddComponent<TestRunner>(); }

    // Members are destroyed in reverse order of declaration, so the pools and their chunks go
    // before the runtime whose scenes hold the objects. Keep the runtime first. The tag is a
    // member too because every template stores its address.
    Engine::Runtime runtime;
    Generation::LevelChunkAnalyticsTag tag{"Test"};
    // Carries the distances of earlier powerups from one Init to the next. Init writes to this
    // very object, so a test that places a second chunk inherits what the first one recorded
    // unless it assigns a fresh value.
    PowerupSpawnerData spawnerData;
    std::vector<std::unique_ptr<Pool<LevelChunk>>> pools;
};

// ---- life cycle ----------------------------------------------------------------------

TEST_F(ChunkFixture, InitAndDespawnCallEverythingInTheirOrder) {
    // The one weight offered is Shield, which makes the powerup's result predictable. Each kind of
    // part appears under its own name so that the lists below can tell them apart.
    PickupPool<ShieldPickup>("ShieldPickup");
    PowerupSpawnerWeightData weights;
    weights.weights = {PowerUpWeight{}};
    weights.weights[0].powerupType = PowerupType::Shield;
    SceneObject* pooledTemplate = runtime.scenes().CreateTemplate("Pooled");
    pooledTemplate->AddComponent<RecordingPooled>();

    auto* chunkTemplate =
        Template<RecordingChunk>(60.0f, LevelWorld::Main, [&](SceneObject* root, RecordingChunk* chunk) {
            Child(root, "Release")->AddComponent<RecordingReleaseArt>();
            Child(root, "Road")->AddComponent<RecordingRoadArt>();
            Child(root, "Spawner")->AddComponent<RecordingSpawner>();
            auto* powerup = Child(root, "Powerup", Vector3(2.0f, 0.0f, 30.0f))->AddComponent<RecordingPowerupSpawner>();
            powerup->_spawnerData = &weights;
            auto* pooled = Child(root, "PooledSpawner")->AddComponent<Art::PooledSceneObjectSpawner>();
            pooled->_template = pooledTemplate->GetComponent<RecordingPooled>();
            // The group hangs below the obstacle instead of the root. It is expected to be
            // randomized twice during Init: once early, right after the release art, and again
            // straight after its obstacle's DoInit.
            SceneObject* obstacle = Child(root, "Obstacle");
            obstacle->AddComponent<RecordingObstacle>();
            Child(obstacle, "ObstacleGroup")->AddComponent<RecordingGroup>();
            // Only this container is assigned to the chunk. The second one is a child that the
            // chunk does not refer to, and it must be gone once a frame has run.
            chunk->_artblockContainer = Child(root, "Container")->AddComponent<RecordingContainer>();
            Child(root, "StrayContainer")->AddComponent<RecordingContainer>();
            Child(root, "Artblock")->AddComponent<RecordingArtblock>();
        });

    RecordingChunk* chunk = Place(chunkTemplate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Artblock:OnCreated"})) << "the creation hook";
    runtime.RunFrame();
    std::vector<Art::ArtblockContainer*> containers;
    chunk->sceneObject()->GetComponentsInChildren(containers, true);
    EXPECT_EQ(containers.size(), 1u) << "containers other than the chunk's own are destroyed";
    // Powerup spawners are initialised with the others and again when the
    // powerups are spawned by z.
    Calls().clear();

    TestRunner* runner = Runner("Runner");
    // The final true is the quality flag that shows up as "Randomize(high)". The expected order is
    // release art, groups, road art, plain spawners, powerups, pooled objects, obstacles, the
    // container and last the art blocks.
    chunk->Init(runner, LevelZone::Zone2, LevelZoneSection::Middle, spawnerData, true);
    EXPECT_EQ(chunk->zone(), LevelZone::Zone2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Release:Init", "ObstacleGroup:Randomize(high)", "Road:Init",
                                                 "Spawner:Initialize", "Spawner:SpawnObjects", "Powerup:Initialize",
                                                 "Powerup:Initialize", "Powerup:SpawnObjects", "Pooled(Clone):spawned",
                                                 "Obstacle:DoInit", "ObstacleGroup:Randomize(high)", "Container:Spawn",
                                                 "Artblock:OnSpawned"}));
    auto* powerup = chunk->sceneObject()->GetComponentInChildren<RecordingPowerupSpawner>();
    EXPECT_EQ(powerup->spawnResult(), PowerupType::Shield);
    // The count of 0 means the pickup is out in the chunk. It rises to 1 after Despawn, and the
    // two readings together show one full trip out of the pool and back.
    EXPECT_EQ(ShieldPickup::pool()->inactiveCount(), 0);

    Calls().clear();
    auto despawned = chunk->onDespawn().Subscribe([](LevelChunk* which) { Record(which, "onDespawn"); });
    chunk->Despawn();
    // The parts are released first, then the subscribers hear of it, and the chunk's own hook
    // comes last. A subscriber therefore sees a chunk whose spawners, obstacles and art have
    // already been told to despawn.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Spawner:DespawnObjects", "Powerup:DespawnObjects",
                                                 "Obstacle:DoChunkDespawned", "Pooled(Clone):despawned",
                                                 "Container:Despawn", "Artblock:OnDespawned", "Release:Despawn",
                                                 "Road:Despawn", "Chunk(Clone):onDespawn", "Chunk(Clone):Despawned"}));
    EXPECT_FALSE(chunk->active());
    EXPECT_EQ(pools[0]->inactiveCount(), 1) << "back in its pool";
    EXPECT_EQ(ShieldPickup::pool()->inactiveCount(), 1) << "the powerup went back too";
}

// A broken slot pair would only fail when the chunk is set up mid-run: the
// template check names the slot, so loading the content refuses it.
TEST_F(ChunkFixture, TheTemplateCheckRefusesArtSlotsWithoutAMatchingOpposite) {
    // The template is checked directly and never placed. Left_0 points at Right_0 but Right_0
    // points at nothing, so the pair is linked one way only and the problem names the right-hand
    // slot.
    LevelChunk* chunk = Template(20.0f, LevelWorld::Main, [](SceneObject* root, LevelChunk*) {
        SceneObject* rows = SceneObject::Create("Artblocks", root->transform());
        auto* container = rows->AddComponent<Art::ArtblockContainer>();
        auto* left = SceneObject::Create("Left_0", rows->transform())->AddComponent<Art::ArtblockSlot>();
        auto* right = SceneObject::Create("Right_0", rows->transform())->AddComponent<Art::ArtblockSlot>();
        right->_side = Art::Side::Right;
        left->oppositeSlot = right;
        container->_leftSlots = {left};
        container->_rightSlots = {right};
    });
    const std::vector<std::string> problems = LevelChunkTemplateCheck::Problems(*chunk);
    // Looks for the message anywhere in the list, so other problems reported for this small
    // template do not affect the result.
    EXPECT_NE(std::find(problems.begin(), problems.end(), "The art-block slot Right_0 has no opposite slot!"),
              problems.end());
}

TEST_F(ChunkFixture, EnteringUpdatingAndCompletingReachTheObstacles) {
    auto* chunkTemplate = Template(60.0f, LevelWorld::Main, [&](SceneObject* root, LevelChunk*) {
        Child(root, "Obstacle")->AddComponent<RecordingObstacle>();
        Child(root, "Hidden")->AddComponent<RecordingObstacle>();
    });
    LevelChunk* chunk = Place(chunkTemplate);
    chunk->Init(Runner("Runner"), LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
    // Switched off only after Init, so both obstacles are already registered with the chunk. Index
    // 1 is "Hidden", the second child added.
    chunk->obstacles()[1]->sceneObject()->SetActive(false);
    Calls().clear();
    int completed = 0;
    auto subscription = chunk->onCompletedAction().Subscribe([&] { ++completed; });
    chunk->OnChunkEntered();
    // Completing raises the event once and adds no obstacle entry: the list still holds just the
    // single OnChunkEntered.
    chunk->OnChunkCompleted();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Obstacle:OnChunkEntered"})) << "inactive obstacles are skipped";
    EXPECT_EQ(completed, 1);
}

TEST_F(ChunkFixture, EachObstacleOfAGroupIsDemolishedOnceAndItsSpawnersCleared) {
    // The groups are bit flags and a shared bit is enough to match. A has First, B has First and
    // Second, the coins have Second, and C keeps the default, which matches neither call.
    auto* chunkTemplate = Template(60.0f, LevelWorld::Main, [&](SceneObject* root, LevelChunk*) {
        Child(root, "A")->AddComponent<RecordingObstacle>()->_objectGroup = ObjectGroup::First;
        Child(root, "B")->AddComponent<RecordingObstacle>()->_objectGroup = ObjectGroup::First | ObjectGroup::Second;
        Child(root, "C")->AddComponent<RecordingObstacle>();
        Child(root, "Coins")->AddComponent<RecordingSpawner>()->_objectGroup = ObjectGroup::Second;
    });
    LevelChunk* chunk = Place(chunkTemplate);
    chunk->Init(Runner("Runner"), LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
    Calls().clear();
    chunk->DemolishObstaclesByGroup(ObjectGroup::First, true);
    // A and B match this mask again but were demolished by the call before, so they must not be
    // recorded a second time. The coin spawner shares the Second bit and is cleared.
    chunk->DemolishObstaclesByGroup(ObjectGroup::First | ObjectGroup::Second, true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A:DoDemolish", "B:DoDemolish", "Coins:DespawnObjects"}));
    EXPECT_FALSE(chunk->obstacles()[2]->isDemolished()) << "an obstacle in no group stays";

    Calls().clear();
    // Resetting despawns before it spawns and does not initialize again, so a spawner has to keep
    // what its first Initialize gave it.
    chunk->ResetSpawners();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Coins:DespawnObjects", "Coins:SpawnObjects"}));
}

TEST_F(ChunkFixture, DelayedSpawnersWaitForTheRunnerOfTheLatestInit) {
    // One spawner is listed as delayed and the other is not. Init may start only the ordinary one;
    // the delayed one waits until a collider enters the trigger.
    auto* chunkTemplate = Template(60.0f, LevelWorld::Main, [&](SceneObject* root, LevelChunk* chunk) {
        SceneObject* triggerObject = Child(root, "Trigger", Vector3(0.0f, 0.0f, 20.0f));
        triggerObject->AddComponent<Engine::BoxCollider>()->setIsTrigger(true);
        chunk->_spawnDelayedSpawners = triggerObject->AddComponent<AutoTriggerReference>();
        chunk->_delayedSpawners = {Child(root, "Delayed")->AddComponent<RecordingSpawner>()};
        Child(root, "Ordinary")->AddComponent<RecordingSpawner>();
    });
    TestRunner* first = Runner("First");
    TestRunner* second = Runner("Second");
    // The trigger is told about a collider, so each runner gets one on its own object. That is how
    // an entry by the first runner can be told from an entry by the second. The test calls
    // OnTriggerEnter itself instead of stepping the physics.
    auto* firstCollider = first->sceneObject()->AddComponent<Engine::BoxCollider>();
    auto* secondCollider = second->sceneObject()->AddComponent<Engine::BoxCollider>();

    LevelChunk* chunk = Place(chunkTemplate);
    chunk->Init(first, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
    chunk->Despawn();
    // The rest of the test means something only if the same instance comes back, because it looks
    // for a leftover of the first Init. ASSERT stops here if the pool hands out another chunk.
    ASSERT_EQ(Reuse(), chunk);
    Calls().clear();
    chunk->Init(second, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Ordinary:Initialize", "Ordinary:SpawnObjects"}));

    Calls().clear();
    AutoTriggerReference* trigger = chunk->_spawnDelayedSpawners;
    trigger->OnTriggerEnter(*firstCollider);
    EXPECT_TRUE(Calls().empty()) << "the runner of an earlier Init is not this chunk's runner";
    trigger->Reset();
    EXPECT_TRUE(Calls().empty());
    // Init runs again after the trigger's Reset. The list is cleared once more afterwards, so the
    // final comparison holds only what the second runner's entry causes.
    chunk->Init(second, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
    Calls().clear();
    trigger->OnTriggerEnter(*secondCollider);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Delayed:Initialize", "Delayed:SpawnObjects"}));
}

// ---- geometry --------------------------------------------------------------------

struct RevivalCase {
    const char* name;
    // Measured from the chunk's origin; the test adds the chunk's own z of 100.
    float z;
    const char* expected; // null: none
};

class RevivalPoints : public ChunkFixture, public ::testing::WithParamInterface<RevivalCase> {};

// Points lie at local z 40, 10 and 10, with the far one listed first so that list order alone
// cannot give the right answer. From z 0 both near points are 10 ahead and the earlier listed one
// wins. From z 10 they are level and do not count, which leaves Far. From z 45 nothing is ahead
// and the result is null.
TEST_P(RevivalPoints, OnlyPointsAheadCountAndTheNearestWins) {
    auto* chunkTemplate = Template(60.0f, LevelWorld::Main, [&](SceneObject* root, LevelChunk* chunk) {
        chunk->_revivalPoints = {Child(root, "Far", Vector3(2.0f, 0.0f, 40.0f))->transform(),
                                 Child(root, "Near", Vector3(2.0f, 0.0f, 10.0f))->transform(),
                                 Child(root, "NearTwin", Vector3(2.0f, 0.0f, 10.0f))->transform()};
    });
    LevelChunk* chunk = Place(chunkTemplate, Vector3(0.0f, 0.0f, 100.0f));
    Engine::Transform* found = chunk->GetClosestRevivalPoint(Vector3(2.0f, 0.0f, 100.0f + GetParam().z));
    if (!GetParam().expected) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->sceneObject()->name(), GetParam().expected);
    }
}

// The last argument turns each case's name into the test's suffix. GoogleTest requires these names
// to be unique and without spaces, hence the run-together words.
INSTANTIATE_TEST_SUITE_P(Chunks, RevivalPoints,
                         ::testing::Values(RevivalCase{"BeforeBothTheEarlierOfEqualPointsWins", 0.0f, "Near"},
                                           RevivalCase{"LevelWithAPointIsNotAhead", 10.0f, "Far"},
                                           RevivalCase{"PastAll", 45.0f, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChunkFixture, WithoutRevivalPointsThereIsNone) {
    // With an empty list the search must return null instead of reading a first element.
    EXPECT_EQ(Place(Template(60.0f))->GetClosestRevivalPoint(Vector3(0.0f)), nullptr);
}

TEST_F(ChunkFixture, MainChunksGetThreeDronePathsOnceHoweverOftenReused) {
    SceneObject* templateRoot = runtime.scenes().CreateTemplate("DroneTemplate");
    auto* droneTemplate = templateRoot->AddComponent<Paths::LinePath>();
    droneTemplate->pathType = Paths::LevelPath::LevelPathType::Drone;
    // Both points sit at 9, away from the lanes, so a generated path that merely copied the
    // template's points would fail the position checks.
    droneTemplate->points = {Paths::PathPoint(Vector3(9.0f)), Paths::PathPoint(Vector3(9.0f))};

    LevelChunk* chunk = Place(Template(90.0f), Vector3(0.0f, 0.0f, 500.0f));
    // The first round creates the paths and the other two must find them on the reused instance. A
    // chunk that generated them each time would have 9 paths in the second round instead of 6.
    for (int use = 0; use < 3; ++use) {
        chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
        ASSERT_EQ(chunk->levelPaths().size(), 6u) << "use " << use;
        for (int k = 1; k <= 3; ++k) {
            // The three lanes occupy indices 0 to 2, so drone path k sits at index 2 + k, that is
            // 3, 4 and 5.
            auto* path = dynamic_cast<Paths::LinePath*>(chunk->levelPaths()[static_cast<std::size_t>(2 + k)]);
            ASSERT_NE(path, nullptr);
            EXPECT_EQ(path->sceneObject()->name(), "DroneRide_" + std::to_string(k));
            EXPECT_EQ(path->pathType, Paths::LevelPath::LevelPathType::Drone);
            // Each drone path lies over one lane: k = 1, 2, 3 gives x = 0, 2, 4. It is expected at
            // height 12, from the chunk's z of 500 to 500 + 90 = 590, the length of the template.
            const float x = 2.0f * static_cast<float>(k - 1);
            EXPECT_EQ(path->GetPos(0.0f), Vector3(x, 12.0f, 500.0f));
            EXPECT_EQ(path->GetPos(path->GetMaxT()), Vector3(x, 12.0f, 590.0f));
        }
        chunk->Despawn();
        // Despawn moves the chunk to the origin and Reuse puts it back at z 500, so the checks of
        // the next round also prove that the generated paths travel with the chunk.
        ASSERT_EQ(Reuse(Vector3(0.0f, 0.0f, 500.0f)), chunk);
    }
}

TEST_F(ChunkFixture, OtherWorldsGetNoDronePathsEvenWhenAskedAgain) {
    SceneObject* templateRoot = runtime.scenes().CreateTemplate("DroneTemplate");
    auto* droneTemplate = templateRoot->AddComponent<Paths::LinePath>();
    droneTemplate->points = {Paths::PathPoint(Vector3(0.0f)), Paths::PathPoint(Vector3(0.0f))};
    for (LevelWorld world : {LevelWorld::Rooftops, LevelWorld::Underground}) {
        LevelChunk* chunk = Place(Template(60.0f, world));
        chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
        // The second call matters because a chunk that skipped the work once must not do it when
        // asked again; the count stays at the three lanes.
        chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
        EXPECT_EQ(chunk->levelPaths().size(), 3u);
    }
    // Leaves the drone template with a single point, too few for a start and an end. A Main chunk
    // is used because that is the world for which drone paths are built.
    droneTemplate->points.pop_back();
    EXPECT_THROW(Place(Template(60.0f))->GenerateDroneRidePathsIfNeeded(*droneTemplate), Engine::ArgumentError);
}

TEST_F(ChunkFixture, LengthIsCachedAndOriginShiftsLeaveItAlone) {
    LevelChunk* chunk = Place(Template(120.0f), Vector3(0.0f, 0.0f, 300.0f));
    EXPECT_FLOAT_EQ(chunk->length(), 120.0f);
    // Moves the placed chunk by -500 in z, from 300 to -200, as when the world's origin is
    // shifted. The length must stay 120, while the entry position has to follow to -200.
    chunk->SetPositionAndRotation(Vector3(0.0f, 0.0f, -200.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(chunk->length(), 120.0f);
    EXPECT_EQ(chunk->entryPosition(), Vector3(0.0f, 0.0f, -200.0f));
    EXPECT_EQ(chunk->middlePath(), chunk->entryPaths()[1]);

    // With the entry list emptied there is no first lane to measure or to start from, so both
    // getters must throw instead of returning a default.
    LevelChunk* broken =
        Place(Template(60.0f, LevelWorld::Main, [](SceneObject*, LevelChunk* c) { c->_entryPaths.clear(); }));
    EXPECT_THROW((void)broken->length(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW((void)broken->entryPosition(), Engine::ArgumentOutOfRangeError);
}

TEST_F(ChunkFixture, APooledChunkWaitsAtTheOriginUnturned) {
    LevelChunk* chunk = Place(Template(60.0f), Vector3(4.0f, 0.0f, 77.0f));
    // Turns the chunk away from the identity rotation as well as off the origin, so that Despawn
    // has both a position and a rotation to undo.
    chunk->SetPositionAndRotation(Vector3(4.0f, 0.0f, 77.0f), Engine::Quaternion(0.0f, 0.0f, 1.0f, 0.0f));
    chunk->Despawn();
    EXPECT_EQ(chunk->transform()->position(), Vector3(0.0f));
    EXPECT_EQ(chunk->transform()->rotation(), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---- world transition ----------------------------------------------------------------

struct TransitionCase {
    const char* name;
    LevelWorld world;
    // Order is significant, since the first exit whose world differs from the chunk's own decides
    // the transition.
    std::vector<LevelWorld> exits;
    LevelChunkTransitionType expected;
    int errorsLogged;
};

class Transitions : public ChunkFixture, public ::testing::WithParamInterface<TransitionCase> {};

// Rebuilds the template's exits from a list of worlds, then compares both the resulting transition
// and the number of errors logged on the way to it.
TEST_P(Transitions, TheFirstDifferingExitDecides) {
    const TransitionCase& c = GetParam();
    LevelChunk* chunk = Place(Template(60.0f, c.world, [&](SceneObject*, LevelChunk* t) {
        std::vector<ConnectionConfig> exits;
        for (LevelWorld world : c.exits) {
            // Copying the ready-made exit keeps its lanes, so only the target world varies between
            // cases.
            ConnectionConfig exit = t->_exitConfigs->front();
            exit._world = world;
            exits.push_back(exit);
        }
        t->_exitConfigs = exits;
    }));
    std::vector<std::string> errors;
    // Subscribed before the transition is asked for, because the errors are raised while it is
    // worked out. Filtering by level and tag keeps messages from other parts out of the count. The
    // message arrives as a string view, so it is copied into an owned string.
    auto subscription = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level == Vellgate::Core::Logging::LogLevel::Error && tag.find("LevelChunk") != std::string::npos)
                errors.emplace_back(message);
        });
    EXPECT_EQ(chunk->transitionType(), c.expected);
    // The count is compared before the texts, since a loop over an empty list would pass without
    // checking anything.
    ASSERT_EQ(static_cast<int>(errors.size()), c.errorsLogged);
    for (const std::string& error : errors)
        EXPECT_EQ(error, "Unrecognised World: MegacorpHQ");
}

// In the first case the exit back to Main is skipped and MegacorpHQ decides, giving MainToRoof. A
// chunk that is itself in MegacorpHQ has no transition: its exits to Main and Rooftops log one
// error each and its own world logs none, hence 2.
INSTANTIATE_TEST_SUITE_P(
    Chunks, Transitions,
    ::testing::Values(
        TransitionCase{"MainToMegacorpIsToRoof",
                       LevelWorld::Main,
                       {LevelWorld::Main, LevelWorld::MegacorpHQ},
                       LevelChunkTransitionType::MainToRoof,
                       0},
        TransitionCase{"MainToUnder",
                       LevelWorld::Main,
                       {LevelWorld::Underground, LevelWorld::Rooftops},
                       LevelChunkTransitionType::MainToUnder,
                       0},
        TransitionCase{"RoofToMain", LevelWorld::Rooftops, {LevelWorld::Main}, LevelChunkTransitionType::RoofToMain, 0},
        TransitionCase{
            "UnderToMain", LevelWorld::Underground, {LevelWorld::Main}, LevelChunkTransitionType::UnderToMain, 0},
        TransitionCase{"MegacorpLogsEachDifferingExit",
                       LevelWorld::MegacorpHQ,
                       {LevelWorld::Main, LevelWorld::MegacorpHQ, LevelWorld::Rooftops},
                       LevelChunkTransitionType::None,
                       2},
        TransitionCase{"OwnWorldOnlyIsSilent",
                       LevelWorld::Main,
                       {LevelWorld::Main, LevelWorld::Main},
                       LevelChunkTransitionType::None,
                       0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChunkFixture, AMissingExitListIsLoggedAndValidationNamesEachBrokenRule) {
    LevelChunk* chunk = Place(Template(60.0f, LevelWorld::Main, [](SceneObject*, LevelChunk* t) {
        // Three separate rules are broken at once, and validation must report all three, in the
        // order of the expected list, instead of stopping at the first.
        t->_exitConfigs.reset();
        t->_analyticsTag = nullptr;
        t->_entryPaths.clear();
    }));
    EXPECT_EQ(chunk->transitionType(), LevelChunkTransitionType::None);
    std::vector<std::string> problems;
    EXPECT_FALSE(chunk->Validate(problems));
    EXPECT_EQ(problems, (std::vector<std::string>{"Exit configs are not set!", "Analytics tag is not set!",
                                                  "Entry path is not set!"}));
    problems.clear();
    // The unchanged template passes, which shows that the problems above come from the three edits
    // and not from the fixture.
    EXPECT_TRUE(Place(Template(60.0f))->Validate(problems));
}

// Covers a good template, one with its lanes in reverse and one whose root has been moved.
TEST_F(ChunkFixture, TemplatesMustFacePlusZFromTheOriginLeftmostLaneFirst) {
    EXPECT_TRUE(LevelChunkTemplateCheck::Problems(*Template(60.0f)).empty());
    LevelChunk* reversed = Template(60.0f, LevelWorld::Main, [](SceneObject*, LevelChunk* t) {
        // After reversing, the first entry lane starts at x 4 instead of 0. That breaks the origin
        // rule and the left-to-right rule together, and the reversed exit lanes add the third
        // message.
        std::reverse(t->_entryPaths.begin(), t->_entryPaths.end());
        auto& exitPaths = t->_exitConfigs->front()._paths;
        std::reverse(exitPaths.begin(), exitPaths.end());
    });
    EXPECT_EQ(LevelChunkTemplateCheck::Problems(*reversed),
              (std::vector<std::string>{LevelChunkTemplateCheck::EntryOriginMessage,
                                        LevelChunkTemplateCheck::EntryOrderMessage,
                                        LevelChunkTemplateCheck::ExitOrderMessage}));
    LevelChunk* moved = Template(60.0f);
    // Only the root's placement is reported. The lanes moved along with the root, and the entry
    // checks do not complain about that.
    moved->transform()->setPosition(Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(LevelChunkTemplateCheck::Problems(*moved),
              (std::vector<std::string>{LevelChunkTemplateCheck::RootPlacementMessage}));
}

// ---- powerups --------------------------------------------------------------------------

class PowerupFixture : public ChunkFixture {
protected:
    // Shield is the only type that can be chosen at first, because CoinMagnet has weight 0; a test
    // that wants a second type raises that weight. Any two powerups must be 50 apart and two
    // Shields 200.
    PowerupFixture() {
        PickupPool<ShieldPickup>("ShieldPickup");
        PickupPool<CoinMagnetPickup>("CoinMagnetPickup");
        data.minimumDistanceBetweenPowerupSpawns = 50.0f;
        data.weights.resize(2);
        data.weights[0].powerupType = PowerupType::Shield;
        data.weights[0].minimumDistanceBetweenSpawns = 200.0f;
        data.weights[1].powerupType = PowerupType::CoinMagnet;
        data.weights[1].weight_ = 0.0f;
    }
    // Spawners at the given local z, in hierarchy order.
    LevelChunk* ChunkWith(std::vector<float> zs, bool alwaysSpawn, Vector3 at) {
        LevelChunk* chunkTemplate = Template(120.0f, LevelWorld::Main, [&](SceneObject* root, LevelChunk*) {
            int i = 0;
            for (float z : zs) {
                auto* spawner = Child(root, "Powerup" + std::to_string(i++), Vector3(2.0f, 0.0f, z))
                                    ->AddComponent<WeightedPowerupSpawner>();
                spawner->_spawnerData = &data;
                spawner->_alwaysSpawn = alwaysSpawn;
            }
        });
        LevelChunk* chunk = Place(chunkTemplate, at);
        chunk->Init(Runner("Runner"), LevelZone::Zone1, LevelZoneSection::Start, spawnerData, false);
        return chunk;
    }
    // Reads the results in the order of the chunk's spawner list, which is hierarchy order and can
    // differ from the order in which they spawned. The cast holds because ChunkWith adds no other
    // kind of spawner.
    std::vector<PowerupType> Results(LevelChunk* chunk) {
        std::vector<PowerupType> results;
        for (auto* spawner : chunk->spawners())
            results.push_back(dynamic_cast<WeightedPowerupSpawner*>(spawner)->spawnResult());
        return results;
    }

    PowerupSpawnerWeightData data;
};

TEST_F(PowerupFixture, DistancesAreWorldZAndEqualZKeepHierarchyOrder) {
    // World positions are 1040, 1040 and 1020. The third spawner goes first and takes the Shield;
    // the other two are only 20 further on, less than 50, and get nothing. The recorded distance
    // is 1020, not the local 20.
    LevelChunk* chunk = ChunkWith({40.0f, 40.0f, 20.0f}, false, Vector3(0.0f, 0.0f, 1000.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::None, PowerupType::None, PowerupType::Shield}))
        << "the lowest z goes first; later ones are within the minimum distance";
    float shield = 0.0f;
    ASSERT_TRUE(spawnerData.TryGetDistance(PowerupType::Shield, shield));
    EXPECT_FLOAT_EQ(shield, 1020.0f);
    EXPECT_FLOAT_EQ(spawnerData.anyPowerupPreviouslySpawnedAtDistance, 1020.0f);

    chunk->Despawn();
    // Fresh data is needed because the next chunk starts at z 0, while the old data still
    // remembers 1020. With nothing recorded no minimum applies: the first spawner succeeds at z 40
    // although 40 is less than 50.
    spawnerData = PowerupSpawnerData{};
    chunk = ChunkWith({40.0f, 40.0f}, false, Vector3(0.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::Shield, PowerupType::None}))
        << "of two at one z the first below the chunk goes first";

    chunk->Despawn();
    spawnerData = PowerupSpawnerData{};
    // With both minimums at 0 a gap of 0 is no longer too small, so two spawners at the same z
    // both produce a Shield.
    data.minimumDistanceBetweenPowerupSpawns = 0.0f;
    data.weights[0].minimumDistanceBetweenSpawns = 0.0f;
    chunk = ChunkWith({40.0f, 40.0f}, false, Vector3(0.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::Shield, PowerupType::Shield}));
}

TEST_F(PowerupFixture, TooCloseSpawnsNothingAndRecordsNothingUnlessAlwaysSpawn) {
    // The spawner will stand at 100 + 20 = 120, which is 20 past the recorded powerup and so
    // inside both the 50 and the 200 limit. A refused spawn must leave the record at 100, or each
    // refusal would push the next powerup further away.
    spawnerData.anyPowerupPreviouslySpawnedAtDistance = 100.0f;
    spawnerData.SetSpawnedPreviouslyDistance(PowerupType::Shield, 100.0f);
    LevelChunk* chunk = ChunkWith({20.0f}, false, Vector3(0.0f, 0.0f, 100.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::None}));
    EXPECT_FLOAT_EQ(spawnerData.anyPowerupPreviouslySpawnedAtDistance, 100.0f);
    chunk->Despawn();

    // The same position succeeds when the spawner is told to always spawn, and the success does
    // move the record, from 100 to 120.
    chunk = ChunkWith({20.0f}, true, Vector3(0.0f, 0.0f, 100.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::Shield}))
        << "alwaysSpawn ignores the overall and the per-type distance";
    EXPECT_FLOAT_EQ(spawnerData.anyPowerupPreviouslySpawnedAtDistance, 120.0f);
    auto* spawner = dynamic_cast<WeightedPowerupSpawner*>(chunk->spawners()[0]);
    ASSERT_NE(spawner->powerupTypesAvailable(), nullptr);
    EXPECT_EQ(*spawner->powerupTypesAvailable(), (std::vector<PowerupType>{PowerupType::Shield}))
        << "weight 0 is never offered, even with alwaysSpawn";
}

TEST_F(PowerupFixture, APerTypeDistanceHoldsBackThatTypeOnly) {
    // Shield was last seen at 0 and needs 200, so at z 100 it is held back. The overall minimum is
    // set to 0 and CoinMagnet is given a weight, which leaves CoinMagnet as the only possible
    // result.
    spawnerData.SetSpawnedPreviouslyDistance(PowerupType::Shield, 0.0f);
    data.minimumDistanceBetweenPowerupSpawns = 0.0f;
    data.weights[1].weight_ = 1.0f;
    LevelChunk* chunk = ChunkWith({100.0f}, false, Vector3(0.0f));
    EXPECT_EQ(Results(chunk), (std::vector<PowerupType>{PowerupType::CoinMagnet}));

    // A new powerup world forgets the distances, after the overall check.
    chunk->Despawn();
    // This is the world named in the weight data. The chunk itself is still built for
    // LevelWorld::Main, so the change of powerup world comes from the spawner's data alone.
    data.world = PowerupSpawnerWeightData::World::Rooftops;
    chunk = ChunkWith({110.0f}, false, Vector3(0.0f));
    EXPECT_EQ(spawnerData.previouslySpawnedInWorld, PowerupSpawnerWeightData::World::Rooftops);
    // Both types have a weight now and either may be drawn, so the test asks only that something
    // was spawned.
    EXPECT_NE(Results(chunk)[0], PowerupType::None);
}

} // namespace
