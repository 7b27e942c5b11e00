#include "SourceTree.h"
#include "TestRunner.h"
#include "allocation/AllocationCounter.h"
#include "app/root/GameTypes.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolFactory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinSpawner.h"
#include "interactables/CoinSpawnerCircle.h"
#include "interactables/DroppingObstacle.h"
#include "interactables/GetAwayDronePickupSpawner.h"
#include "interactables/GetawayDronePickup.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/SimpleTrainObstacle.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/TrainMeshes.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/paths/LinePath.h"
#include "run/level/AdSpacePoolWarmUp.h"
#include "run/level/MovingObstacleContext.h"
#include "run/level/RunLevelGenerationContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using Vellgate::Core::Pools::Pool;
using Vellgate::Core::Pools::PoolData;
using Vellgate::Core::Pools::PoolFactory;

// Loads chunk templates the way the game does, with the types they name.
class ContentFixture : public ::testing::Test {
protected:
    explicit ContentFixture(std::filesystem::path root = TestSupport::ContentRoot())
        : runtime(std::make_unique<Engine::HeadlessClock>()), database(root, &registry) {
        // The game's own registration: chunks place components of every
        // layer (the tutorial's triggers are the run's).
        Vellgate::App::Root::RegisterGameTypes(registry, database.components());
    }
    ~ContentFixture() override {
        coins.reset();
        Vellgate::Interactables::CoinPickup::setPool(nullptr);
        PoolFactory::ResetForTests();
        database.UnloadTemplates();
    }

    // What every placed chunk reaches: the coin pool, the runner and the
    // drone ride path template.
    void MakeTrackParts(int coinPoolSize) {
        Engine::SceneObject* coinTemplate = runtime.scenes().CreateTemplate("Coin");
        coinTemplate->AddComponent<Vellgate::Interactables::CoinPickup>();
        coins = PoolFactory::Create<Vellgate::Interactables::CoinPickup>(PoolData{coinPoolSize, coinTemplate});
        runner = Engine::SceneObject::Create("Runner")->AddComponent<ChunkTests::TestRunner>();
        droneTemplate = runtime.scenes().CreateTemplate("DroneRide")->AddComponent<Paths::LinePath>();
        droneTemplate->points = {Paths::PathPoint(Engine::Vector3(0.0f)), Paths::PathPoint(Engine::Vector3(0.0f))};
    }

    Engine::Runtime runtime;
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database;
    std::shared_ptr<Pool<Vellgate::Interactables::CoinPickup>> coins;
    ChunkTests::TestRunner* runner = nullptr;
    Paths::LinePath* droneTemplate = nullptr;
};

TEST_F(ContentFixture, EveryChunkCyclesThroughItsPoolAndReuseAllocatesNothing) {
    constexpr int CoinPoolSize = 64;
    MakeTrackParts(CoinPoolSize);

    const auto paths = LevelChunkTemplateCheck::TemplatePaths(database);
    ASSERT_GE(paths.size(), 6u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, path);
        Pool<LevelChunk> pool(PoolData{0, chunkTemplate->sceneObject()}, nullptr);
        Vellgate::Interactables::PowerupSpawnerData spawnerData;
        LevelChunk* first = nullptr;
        auto cycle = [&] {
            LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            if (!first) first = chunk;
            EXPECT_EQ(chunk, first) << "one instance serves every use";
            chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
            chunk->Init(runner, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, true);
            int placed = 0;
            for (auto* spawner : chunk->spawners())
                if (auto* line = dynamic_cast<Vellgate::Interactables::CoinSpawner*>(spawner)) placed += line->_count;
                else if (auto* ring = dynamic_cast<Vellgate::Interactables::CoinSpawnerCircle*>(spawner))
                    placed += ring->spawnedCount(); // the first coin at once, the rest a frame each
            EXPECT_EQ(coins->inactiveCount() + placed, CoinPoolSize);
            chunk->Despawn();
        };
        cycle(); // the first use sizes the chunk's lists
        const long long before = Vellgate::Testing::AllocationCount();
        int* volatile probe = new int(0); // volatile: the compiler may not drop the pair
        delete probe;
        ASSERT_EQ(Vellgate::Testing::AllocationCount() - before, 1) << "the counter counts";
        for (int i = 0; i < 100; ++i)
            cycle();
        EXPECT_EQ(Vellgate::Testing::AllocationCount() - before, 1);
        EXPECT_EQ(pool.inactiveCount(), 1);
        EXPECT_EQ(coins->inactiveCount(), CoinPoolSize);
        EXPECT_GT(first->length(), 0.0f);
    }
}

// As a run's stacks make them: every instance is made (and told it was
// created) when the pools are set up and the run's first chunk has been
// placed, so the first time the track places any other chunk allocates
// nothing, whatever its content, and neither does the runner passing it:
// its dropping obstacles show their approach, drop and landing effects
// (hidden parts of the instance, shown for the first time).
TEST_F(ContentFixture, TheFirstUseOfEveryChunkAllocatesNothingOnceThePoolsAreSetUp) {
    constexpr int CoinPoolSize = 64;
    MakeTrackParts(CoinPoolSize);
    Vellgate::Interactables::PowerupSpawnerData spawnerData;
    Engine::Collider& runnerCollider = *runner->sceneObject()->AddComponent<Engine::BoxCollider>();
    std::vector<Vellgate::Interactables::DroppingObstacle*> drops;
    drops.reserve(64);
    int dropped = 0;

    const auto paths = LevelChunkTemplateCheck::TemplatePaths(database);
    ASSERT_GE(paths.size(), 6u);
    // The stacks fill the billboards' pools when they are set up.
    std::vector<LevelChunk*> templates;
    for (const std::string& path : paths)
        templates.push_back(LevelChunkTemplateCheck::LoadChecked(database, path));
    Vellgate::Run::Level::AdSpacePoolWarmUp::Warm(
        templates, Vellgate::Run::Level::RunLevelGenerationContext::DefaultSpawnDistance);
    // The run's first chunk, placed as the run starts, starts the game's
    // first routines of a chunk (its art blocks') as well.
    for (const std::string& path : paths) {
        LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, path);
        if (!chunkTemplate->artblockContainer()) continue;
        Pool<LevelChunk> pool(PoolData{1, chunkTemplate->sceneObject()}, nullptr);
        pool.PreloadEntries();
        LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        chunk->Init(runner, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, true);
        chunk->Despawn();
        break;
    }
    std::vector<std::string> allocating;
    for (const std::string& path : paths) {
        LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, path);
        Pool<LevelChunk> pool(PoolData{1, chunkTemplate->sceneObject()}, nullptr);
        pool.PreloadEntries();
        LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        drops.clear();
        chunk->sceneObject()->GetComponentsInChildren(drops, true);
        const long long before = Vellgate::Testing::AllocationCount();
        chunk->Init(runner, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, true);
        for (Vellgate::Interactables::DroppingObstacle* drop : drops) {
            drop->OnApproachTriggerEnter(runnerCollider);
            drop->OnDropTriggerEnter(runnerCollider);
        }
        for (int frame = 0; frame < 600 && !drops.empty(); ++frame)
            chunk->DoUpdate(1.0f / 60.0f, true);
        chunk->Despawn();
        const long long made = Vellgate::Testing::AllocationCount() - before;
        if (made != 0) allocating.push_back(path + ": " + std::to_string(made));
        EXPECT_EQ(coins->inactiveCount(), CoinPoolSize) << path;
        for (const Vellgate::Interactables::DroppingObstacle* drop : drops) {
            EXPECT_FALSE(drop->isModelDropping()) << path << ": landed";
            ++dropped;
        }
    }
    EXPECT_EQ(allocating, std::vector<std::string>{});
    EXPECT_GT(dropped, 0) << "the content has dropping obstacles";
}

// A live track of chunks from every world, each dressed with the content's
// art blocks while it is live and given back when passed. Once the art
// pools are filled for the slots such a track holds, hundreds of spawns
// make no block and allocate nothing, whatever world comes next and however
// the random choice falls.
TEST_F(ContentFixture, DressingALiveTrackAllocatesNothingOnceTheArtPoolsAreFilled) {
    Engine::Random::ResetShared(3);
    MakeTrackParts(256);

    std::vector<std::unique_ptr<Pool<LevelChunk>>> pools;
    int mostSlots = 0;
    for (const std::string& path : LevelChunkTemplateCheck::TemplatePaths(database)) {
        LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, path);
        if (!chunkTemplate->artblockContainer()) continue;
        mostSlots = std::max(mostSlots, chunkTemplate->artblockContainer()->slotCount());
        pools.push_back(std::make_unique<Pool<LevelChunk>>(PoolData{0, chunkTemplate->sceneObject()}, nullptr));
    }
    ASSERT_GE(pools.size(), 8u);

    constexpr int Live = 6;
    std::vector<LevelChunk*> live(Live, nullptr);
    Vellgate::Interactables::PowerupSpawnerData spawnerData;
    int placedBlocks = 0;
    auto spawn = [&](int k, std::size_t which) {
        LevelChunk*& slot = live[static_cast<std::size_t>(k % Live)];
        if (slot) slot->Despawn();
        slot = pools[which]->Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        slot->GenerateDroneRidePathsIfNeeded(*droneTemplate);
        slot->Init(runner, LevelZone::Zone1, LevelZoneSection::Middle, spawnerData, true);
        runtime.RunFrames(10); // a chunk is dressed over the frames it is live
        for (const auto* row :
             {&slot->artblockContainer()->leftArtSegments(), &slot->artblockContainer()->rightArtSegments()})
            for (const auto& segment : *row)
                for (const auto* runtimeSlot : segment.slots)
                    placedBlocks += runtimeSlot->chunk ? 1 : 0;
    };
    auto spawnAny = [&](int k) {
        // A chunk in use is not drawn again, as on a generated track.
        auto which = static_cast<std::size_t>(Engine::Random::shared().Range(0, static_cast<int>(pools.size())));
        while (pools[which]->inactiveCount() == 0)
            which = (which + 1) % pools.size();
        spawn(k, which);
    };
    // Each chunk's first use sizes its own lists; bare, so that no art
    // block is made on the way.
    for (std::size_t i = 0; i < pools.size(); ++i)
        spawn(static_cast<int>(i), i);

    std::shared_ptr<Art::ArtblockChunkData> artblocks =
        database.Load<Art::ArtblockChunkData>("Level/Art/ArtblockChunkData");
    Art::ArtblockGeneration dressing(artblocks.get(), nullptr, nullptr, nullptr, nullptr);
    dressing.PreloadArtBlocks(Live * mostSlots);
    Art::ArtblockContainer::InitializeType([&dressing] { return &dressing; });
    // A few dressed chunks size the dressing's own lists and routines.
    for (int k = 0; k < 2 * Live; ++k)
        spawnAny(k);

    placedBlocks = 0;
    const long long before = Vellgate::Testing::AllocationCount();
    for (int k = 0; k < 300; ++k)
        spawnAny(k);
    EXPECT_EQ(Vellgate::Testing::AllocationCount() - before, 0);
    EXPECT_GT(placedBlocks, 300) << "the chunks were dressed";

    for (LevelChunk* chunk : live)
        chunk->Despawn();
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Art::ArtblockContainer::ResetForTests();
}

TEST_F(ContentFixture, TheContentChunksHaveTheAdvertisedShapes) {
    struct Expected {
        const char* path;
        float length;
        int exits;
        LevelChunkTransitionType transition;
    };
    for (const Expected& e :
         {Expected{"Level/Chunks/Main_Straight_60", 60.0f, 1, LevelChunkTransitionType::None},
          Expected{"Level/Chunks/Main_Straight_90", 90.0f, 1, LevelChunkTransitionType::None},
          Expected{"Level/Chunks/Main_Straight_120", 120.0f, 1, LevelChunkTransitionType::None},
          Expected{"Level/Chunks/Main_Padding_30", 30.0f, 1, LevelChunkTransitionType::None},
          Expected{"Level/Chunks/Main_Fork_90", 90.0f, 2, LevelChunkTransitionType::None},
          Expected{"Level/Chunks/Main_ToRoof_60", 60.0f, 1, LevelChunkTransitionType::MainToRoof},
          Expected{"Level/Chunks/Main_JumpPad_120", 120.0f, 1, LevelChunkTransitionType::MainToRoof}}) {
        SCOPED_TRACE(e.path);
        LevelChunk* chunk = LevelChunkTemplateCheck::LoadChecked(database, e.path);
        EXPECT_FLOAT_EQ(chunk->length(), e.length);
        ASSERT_TRUE(chunk->exitConfigs().has_value());
        EXPECT_EQ(static_cast<int>(chunk->exitConfigs()->size()), e.exits);
        EXPECT_EQ(chunk->transitionType(), e.transition);
        EXPECT_EQ(chunk->entryPaths().size(), 3u);
        EXPECT_EQ(chunk->revivalPoints().size(), 2u);
    }
}

// A fixed track ends at the getaway chunk: placing it puts the content's
// getaway drone across the lanes, under the id the run reports on boarding.
TEST_F(ContentFixture, TheGetawayChunkPlacesTheContentsGetawayDrone) {
    MakeTrackParts(16);
    using Vellgate::Interactables::GetawayDronePickup;
    auto drones = PoolFactory::Create<GetawayDronePickup>(
        PoolData{1, database.LoadTemplate("Interactables/Pickups/GetawayDrone")});
    LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, "Level/Chunks/Main_Getaway_60");
    Pool<LevelChunk> pool(PoolData{0, chunkTemplate->sceneObject()}, nullptr);
    Vellgate::Interactables::PowerupSpawnerData spawnerData;
    LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
    chunk->Init(runner, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, true);
    GetawayDronePickup* drone = nullptr;
    for (auto* spawner : chunk->spawners())
        if (auto* getaway = dynamic_cast<Vellgate::Interactables::GetAwayDronePickupSpawner*>(spawner))
            drone = getaway->currentPickup();
    ASSERT_NE(drone, nullptr);
    EXPECT_TRUE(drone->active());
    EXPECT_EQ(drone->id(), "Main_Getaway_60_0");
    ASSERT_NE(drone->_collider, nullptr);
    EXPECT_FLOAT_EQ(drone->_collider->size().x, 6.0f) << "three lanes wide";
    EXPECT_EQ(drone->transform()->position(), Engine::Vector3(2.0f, 0.0f, 40.0f)) << "in the middle lane, 40 in";
    EXPECT_EQ(drones->inactiveCount(), 0);
    chunk->Despawn();
    EXPECT_EQ(drones->inactiveCount(), 1) << "the chunk gives its drone back";
    drones.reset();
    GetawayDronePickup::setPool(nullptr);
}

// The release's train looks: the content holds a set with a ramp (which a
// ramped train needs) and one without, every mesh named as content names
// meshes, and a content train placed in a chunk wears them.
TEST_F(ContentFixture, AContentTrainIsDressedFromTheReleasesTrainMeshes) {
    using Vellgate::Level::Art::TrainMeshes;
    auto meshes = database.Load<TrainMeshes>("Level/Art/TrainMeshes");
    ASSERT_TRUE(meshes);
    EXPECT_TRUE(TrainMeshes::ValidateMeshList(meshes->_trainMeshSets));
    EXPECT_TRUE(std::any_of(meshes->_trainMeshSets.begin(), meshes->_trainMeshSets.end(),
                            [](const auto& set) { return !set.hasRamp(); }));

    MakeTrackParts(16);
    Vellgate::Run::Level::MovingObstacleContext context(
        Vellgate::Run::Level::MovingObstacleContext::Services{{}, {}, [&] { return meshes.get(); }, {}, {}});
    Vellgate::Interactables::MovingObstacleServices::InitializeType([&] { return &context; });
    LevelChunk* chunkTemplate = LevelChunkTemplateCheck::LoadChecked(database, "Level/Chunks/Main_Easy_Straight60_1");
    Pool<LevelChunk> pool(PoolData{0, chunkTemplate->sceneObject()}, nullptr);
    Vellgate::Interactables::PowerupSpawnerData spawnerData;
    std::set<std::string> locomotives;
    Engine::Random::ResetShared(5);
    for (int i = 0; i < 20; ++i) {
        LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        chunk->GenerateDroneRidePathsIfNeeded(*droneTemplate);
        chunk->Init(runner, LevelZone::Zone1, LevelZoneSection::Start, spawnerData, true);
        std::vector<Vellgate::Interactables::SimpleTrainObstacle*> trains;
        chunk->sceneObject()->GetComponentsInChildren(trains, true);
        ASSERT_EQ(trains.size(), 1u);
        const Engine::MeshRenderer* locomotive = trains[0]->_locomotiveMeshFilter;
        ASSERT_TRUE(locomotive && locomotive->mesh());
        locomotives.insert(locomotive->mesh()->name());
        for (const Engine::MeshRenderer* cart : trains[0]->_cartMeshFilters) {
            ASSERT_TRUE(cart->mesh());
            EXPECT_TRUE(cart->mesh()->name() == "Cube" || cart->mesh()->name() == "Capsule") << cart->mesh()->name();
        }
        chunk->Despawn();
    }
    // The template's locomotive is a cube; a capsule comes only from the
    // commuter set.
    EXPECT_EQ(locomotives, (std::set<std::string>{"Capsule", "Cube"}));
    Vellgate::Interactables::MovingObstacleServices::ResetTypeForTests();
}

class BrokenContent : public ContentFixture {
protected:
    BrokenContent() : ContentFixture(Folder()) {}
    static std::filesystem::path Folder() {
        const auto root = std::filesystem::temp_directory_path() / "vellgate-chunk-check";
        std::filesystem::create_directories(root / "Level/Chunks");
        // No lanes, so no entry and no exit paths; auto spawn off without a trigger.
        std::ofstream(root / "Level/Chunks/Broken.json") << R"({"type": "Template", "root": {"id": 1,
            "name": "Broken", "active": true, "components": [{"type": "LevelChunk", "id": 2, "fields": {
            "_exitConfigs": [{"_autoSpawnConnection": false}]}}], "children": []}})";
        return root;
    }
};

TEST_F(BrokenContent, ATemplateBreakingTheRulesIsRefusedByName) {
    try {
        LevelChunkTemplateCheck::LoadChecked(database, "Level/Chunks/Broken");
        FAIL() << "a broken template was accepted";
    } catch (const Engine::InvalidDataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Broken.json: chunk template Broken is refused:"), std::string::npos) << message;
        EXPECT_NE(message.find("Auto spawn connection is false, but no spawn trigger is set!"), std::string::npos);
        EXPECT_NE(message.find("Analytics tag is not set!"), std::string::npos);
        EXPECT_NE(message.find("Entry path is not set!"), std::string::npos);
    }
    EXPECT_EQ(LevelChunkTemplateCheck::Run(database).size(), 1u);
}

} // namespace
