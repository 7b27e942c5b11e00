/*
 * Checks that billboard pools are filled before a run with as many instances as the live track can
 * hold. Chunk templates with pooled spawners are built by hand, the expected count is worked out
 * from their lengths, and the pool is then looked up by the billboard's template. Warming twice
 * must leave the count unchanged.
 */
#include "run/level/AdSpacePoolWarmUp.h"

#include "core/pools/PoolFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "level/art/PooledSceneObjectSpawner.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/AdSpace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vellgate::Core::Pools::PooledSceneObject;
using Vellgate::Core::Pools::PoolFactory;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Art::PooledSceneObjectSpawner;
using Vellgate::Run::Level::AdSpace;
using Vellgate::Run::Level::AdSpacePoolWarmUp;

class AdSpacePoolWarmUpTest : public ::testing::Test {
protected:
    // Pools are kept by the factory beyond a single test, so they are dropped here, while the
    // runtime member still exists.
    ~AdSpacePoolWarmUpTest() override { PoolFactory::ResetForTests(); }

    // A chunk template of the given length with one pooled spawner per
    // template given.
    LevelChunk* Chunk(float length, const std::vector<PooledSceneObject*>& placed) {
        Engine::SceneObject* object = runtime.scenes().CreateTemplate("Chunk");
        auto* chunk = object->AddComponent<LevelChunk>();
        chunk->_lengthInternalDontUse = length;
        for (PooledSceneObject* pooled : placed) {
            Engine::SceneObject* spawner = runtime.scenes().CreateObject("Spawner", object->transform());
            spawner->AddComponent<PooledSceneObjectSpawner>()->_template = pooled;
        }
        return chunk;
    }

    Engine::Runtime runtime;
};

TEST_F(AdSpacePoolWarmUpTest, OnlyBillboardTemplatesAreWarmedEachToItsLiveCountOnce) {
    Engine::SceneObject* billboardObject = runtime.scenes().CreateTemplate("Billboard");
    PooledSceneObject* billboard = billboardObject->AddComponent<AdSpace>();
    PooledSceneObject* prop = runtime.scenes().CreateTemplate("Prop")->AddComponent<PooledSceneObject>();
    // Two billboards over 20 units is the densest: 0.1 × (100 + 4 × 40) = 26.
    const std::vector<LevelChunk*> chunks = {Chunk(20.0f, {billboard, prop, billboard}), Chunk(40.0f, {prop})};
    // The billboard is placed twice but listed once, and the prop is left out because it is not an
    // AdSpace.
    EXPECT_EQ(AdSpacePoolWarmUp::Billboards(chunks), std::vector<PooledSceneObject*>{billboard});
    EXPECT_EQ(AdSpacePoolWarmUp::LiveBillboards(chunks, *billboard, 100.0f), 26);

    AdSpacePoolWarmUp::Warm(chunks, 100.0f);
    auto pool = PoolFactory::GetPoolForTemplate<PooledSceneObject>(billboardObject);
    EXPECT_EQ(pool->instanceCount(), 26);
    // Every warmed instance waits in the pool; none is handed out.
    EXPECT_EQ(pool->inactiveCount(), 26);
    AdSpacePoolWarmUp::Warm(chunks, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 26) << "warming again makes nothing more";
}

} // namespace
