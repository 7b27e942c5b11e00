// Whether a chunk, and a chunk followed by another, leaves a route: a
// ground-plan table for the route search and one chunk built from
// colliders for the tags and the message.
#include "level/chunks/ChunkPassability.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Vellgate::Level::ChunkPassability;
using Vellgate::Level::LevelChunk;
using Kind = ChunkPassability::Kind;
using Footprint = ChunkPassability::Footprint;

// A block over the lane at x, from z to z + depth.
Footprint At(float x, float z, float depth = 1.0f, Kind kind = Kind::Blocked) {
    return Footprint{x - 0.8f, x + 0.8f, z, z + depth, kind};
}

TEST(ChunkPassability, TheRouteSearchOverGroundPlans) {
    struct Case {
        const char* name;
        std::vector<Footprint> footprints;
        std::optional<float> impassableAt;
        ChunkPassability::Settings settings = {};
    };
    // Two lanes, a step of 1 and a change of 3 steps, for the rows that
    // need whole steps to sit on a boundary.
    const ChunkPassability::Settings twoLanes{{0.0f, 2.0f}, 0.5f, 3.0f, 1.0f};
    // 40 long; a lane change takes 2.5 of run.
    const std::vector<Case> cases = {
        {"an empty chunk", {}, std::nullopt},
        {"one lane walled", {At(2, 10, 5)}, std::nullopt},
        {"all three walled at z 10", {At(0, 10), At(2, 10), At(4, 10)}, 10.0f},
        {"all three walled, the middle one can be jumped",
         {At(0, 10), At(2, 10), At(4, 10), At(2, 10, 1, Kind::Jumpable)},
         std::nullopt},
        {"all three walled, the right one can be rolled under",
         {At(0, 10), At(2, 10), At(4, 10), At(4, 10, 1, Kind::Rollable)},
         std::nullopt},
        {"one wide wall over all lanes", {Footprint{-1, 5, 20, 22, Kind::Blocked}}, 20.0f},
        // Free lanes alternate with no room to change between them: the left
        // lane closes at 10, the others at 5 and reopen only after 11.
        {"no time to change lanes", {At(0, 10, 10), Footprint{1.2f, 4.8f, 5, 11, Kind::Blocked}}, 10.0f},
        // The same with room: the left lane closes at 20.
        {"time enough to change lanes", {At(0, 20, 10), Footprint{1.2f, 4.8f, 5, 11, Kind::Blocked}}, std::nullopt},
        // Zigzag: each lane closes in turn, with room to change each time.
        {"a zigzag with room", {At(2, 0, 10), At(0, 12, 10), At(2, 25, 5), At(4, 25, 5)}, std::nullopt},
        {"a wall at the very start", {At(0, 0), At(2, 0), At(4, 0)}, 0.0f},
        // The lane being left must stay open through the change too: the
        // other lane opens at 5, and every change from there runs through
        // the block at 7 of the lane left, to the right and to the left.
        {"the lane left closes during the only change to the right", {At(0, 7, 33), At(2, 0, 4)}, 7.0f, twoLanes},
        {"the lane left closes during the only change to the left", {At(2, 7, 33), At(0, 0, 4)}, 7.0f, twoLanes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto z = ChunkPassability::FirstImpassableZ(c.footprints, 40.0f, c.settings);
        ASSERT_EQ(z.has_value(), c.impassableAt.has_value()) << (z ? *z : -1.0f);
        if (z) {
            EXPECT_NEAR(*z, *c.impassableAt, c.settings.step);
        }
    }
}

class ChunkPassabilityChunks : public ::testing::Test {
protected:
    // A chunk at the given world z (its footprints are read relative to it).
    LevelChunk* Chunk(const std::string& name, float z, float length) {
        auto* o = Engine::SceneObject::Create(name);
        o->transform()->setPosition({0, 0, z});
        auto* chunk = o->AddComponent<LevelChunk>();
        chunk->_lengthInternalDontUse = length;
        return chunk;
    }
    Engine::BoxCollider* Box(LevelChunk* chunk, const std::string& tag, Engine::Vector3 local, Engine::Vector3 size,
                             bool trigger) {
        auto* o = Engine::SceneManager::active()->CreateObject(tag, chunk->transform());
        o->setTag(tag);
        o->transform()->setLocalPosition(local);
        auto* b = o->AddComponent<Engine::BoxCollider>();
        b->setSize(size);
        b->setIsTrigger(trigger);
        return b;
    }
    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
};

TEST_F(ChunkPassabilityChunks, TagsMakeTheGroundPlanAndTheRefusalNamesChunkAndZ) {
    ChunkPassability::Settings settings;
    // Three train cars side by side at z 12..18: solid, but the runner can
    // run on them, so the middle one has a jump trigger in front.
    LevelChunk* a = Chunk("Trains", 100, 30);
    for (float x : {0.0f, 2.0f, 4.0f})
        Box(a, "Obstacle", {x, 1.5f, 15}, {1.6f, 3, 6}, false);
    EXPECT_EQ(ChunkPassability::Check(*a, settings), "Chunk Trains leaves no passable route at z 12");
    Engine::BoxCollider* over = Box(a, "ObstacleOver", {2, 3.5f, 15}, {1.6f, 1, 6}, true);
    EXPECT_EQ(ChunkPassability::Check(*a, settings), "");
    // Triggers of other kinds and non-obstacle colliders block nothing.
    Box(a, "Coin", {0, 1, 5}, {1, 1, 1}, true);
    Box(a, "Untagged", {4, 1, 5}, {1, 1, 1}, false);
    EXPECT_EQ(ChunkPassability::Check(*a, settings), "");

    // A kill floor across the start of the next chunk: each alone passes
    // only where the other leaves room.
    over->sceneObject()->setTag("ObstacleOverDisabled");
    Box(a, "Obstacle", {2, 1.5f, 15}, {1.6f, 3, 6}, false);
    LevelChunk* b = Chunk("Gap", 130, 20);
    Box(b, "ObstacleFall", {2, -1, 1}, {6, 1, 2}, true);
    EXPECT_EQ(ChunkPassability::Check(*b, settings), "Chunk Gap leaves no passable route at z 0");
    LevelChunk* open = Chunk("Open", 200, 30);
    EXPECT_EQ(ChunkPassability::CheckPair(*open, *b, settings), "Chunks Open then Gap leave no passable route at z 30");
    Box(b, "ObstacleOver", {2, 1, 1}, {6, 1, 2}, true);
    EXPECT_EQ(ChunkPassability::CheckPair(*open, *b, settings), "");
}

} // namespace
