/*
 * Checks how many keycards a set of chunk templates can have live at once, and that warming fills
 * the shared keycard pool to that number. Templates are built in code with chosen lengths and
 * spawner kinds. The count comes first, then a Warm with no pool set, then one that fills the
 * pool, and last a repeat that must add nothing.
 */
#include "run/level/KeycardPoolWarmUp.h"

#include "core/pools/PoolData.h"
#include "core/pools/PoolFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "interactables/KeycardPickup.h"
#include "interactables/SinglePowerupSpawner.h"
#include "level/chunks/LevelChunk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vellgate::Core::Pools::PoolData;
using Vellgate::Core::Pools::PoolFactory;
using Vellgate::Interactables::KeycardPickup;
using Vellgate::Interactables::SinglePowerupSpawner;
using Vellgate::Level::LevelChunk;
using Vellgate::Run::Level::KeycardPoolWarmUp;

class KeycardPoolWarmUpTest : public ::testing::Test {
protected:
    ~KeycardPoolWarmUpTest() override {
        // The pool is static and would outlast the test. This body runs before the runtime member
        // is destroyed, so the pool is let go while its scenes still exist.
        KeycardPickup::setPool(nullptr);
        PoolFactory::ResetForTests();
    }

    // A chunk template of the given length with one single powerup spawner
    // of each given kind, the later ones nested in the earlier.
    LevelChunk* Chunk(float length, const std::vector<SinglePowerupSpawner::SpawnType>& kinds) {
        Engine::SceneObject* object = runtime.scenes().CreateTemplate("Chunk");
        auto* chunk = object->AddComponent<LevelChunk>();
        chunk->_lengthInternalDontUse = length;
        Engine::Transform* parent = object->transform();
        for (SinglePowerupSpawner::SpawnType kind : kinds) {
            Engine::SceneObject* spawner = runtime.scenes().CreateObject("Spawner", parent);
            spawner->AddComponent<SinglePowerupSpawner>()->_spawnType = kind;
            // Each spawner becomes the parent of the next, so a count that looked only at the
            // chunk's direct children would find one keycard instead of two.
            parent = spawner->transform();
        }
        return chunk;
    }

    Engine::Runtime runtime;
};

TEST_F(KeycardPoolWarmUpTest, OnlyKeycardSpawnersCountAndWarmingFillsThePoolOnce) {
    using Kind = SinglePowerupSpawner::SpawnType;
    // Two keycards over 20 units is the densest: 0.1 × (100 + 4 × 40) = 26;
    // the other kinds place no keycard.
    const std::vector<LevelChunk*> chunks = {Chunk(20.0f, {Kind::Keycard, Kind::Shield, Kind::Keycard}),
                                             Chunk(40.0f, {Kind::DoubleJump})};
    EXPECT_EQ(KeycardPoolWarmUp::LiveKeycards(chunks, 100.0f), 26);
    // A chunk without keycard spawners has density 0, and the result is 0 whatever the distance.
    EXPECT_EQ(KeycardPoolWarmUp::LiveKeycards({Chunk(40.0f, {Kind::ShortenedSlowFall})}, 100.0f), 0);
    KeycardPoolWarmUp::Warm(chunks, 100.0f); // no keycard pool yet: nothing to fill

    Engine::SceneObject* keycardTemplate = runtime.scenes().CreateTemplate("Keycard");
    keycardTemplate->AddComponent<KeycardPickup>();
    auto pool = PoolFactory::Create<KeycardPickup>(PoolData{1, keycardTemplate});
    KeycardPickup::setPool(pool);
    KeycardPoolWarmUp::Warm(chunks, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 26);
    EXPECT_EQ(pool->inactiveCount(), 26);
    // The count is a total to reach, not a number to add: a second call leaves 26, not 52.
    KeycardPoolWarmUp::Warm(chunks, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 26);
}

} // namespace
