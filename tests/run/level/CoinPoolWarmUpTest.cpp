#include "run/level/CoinPoolWarmUp.h"

#include "core/pools/PoolData.h"
#include "core/pools/PoolFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinSpawner.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/LevelChunk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vellgate::Core::Pools::PoolData;
using Vellgate::Core::Pools::PoolFactory;
using Vellgate::Interactables::CoinPickup;
using Vellgate::Interactables::CoinSpawner;
using Vellgate::Level::LevelChunk;
using Vellgate::Run::Level::CoinPoolWarmUp;

class CoinPoolWarmUpTest : public ::testing::Test {
protected:
    ~CoinPoolWarmUpTest() override {
        CoinPickup::setPool(nullptr);
        PoolFactory::ResetForTests();
    }

    // A chunk template of the given length whose coin rows (one spawner
    // each, one of them nested) hold the given counts.
    LevelChunk* Chunk(float length, const std::vector<int>& rows) {
        Engine::SceneObject* object = runtime.scenes().CreateTemplate("Chunk");
        auto* chunk = object->AddComponent<LevelChunk>();
        chunk->_lengthInternalDontUse = length;
        Engine::Transform* parent = object->transform();
        for (int count : rows) {
            Engine::SceneObject* row = runtime.scenes().CreateObject("Coins", parent);
            row->AddComponent<CoinSpawner>()->_count = count;
            parent = row->transform();
        }
        return chunk;
    }

    Engine::Runtime runtime;
};

TEST_F(CoinPoolWarmUpTest, TheLiveTrackIsCountedAtTheDensestChunkOverTheSpawnDistanceAndFourLongestChunks) {
    // 10 coins over 20 is the densest (0.5 a unit); the longest chunk is
    // 40: 0.5 × (100 + 4 × 40) = 130. A chunk without coins still sets the
    // longest chunk; a row of a negative count adds nothing.
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({Chunk(20.0f, {4, 6}), Chunk(40.0f, {5, -3})}, 100.0f), 130);
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({Chunk(20.0f, {10}), Chunk(60.0f, {})}, 0.0f), 120);
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({Chunk(20.0f, {}), nullptr}, 100.0f), 0);
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({}, 100.0f), 0);
}

TEST_F(CoinPoolWarmUpTest, AStackWithAForkCountsTheBranchBesideTheTrack) {
    // A fork's branch grows beside the track until the runner passes its
    // despawn trigger: two live tracks, 2 × 0.5 × (100 + 4 × 20) = 180.
    LevelChunk* fork = Chunk(20.0f, {});
    fork->_exitConfigs->resize(2);
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({Chunk(20.0f, {10}), fork}, 100.0f), 180);
    fork->_exitConfigs->resize(1);
    EXPECT_EQ(CoinPoolWarmUp::LiveCoins({Chunk(20.0f, {10}), fork}, 100.0f), 90) << "one exit is no fork";
}

TEST_F(CoinPoolWarmUpTest, WarmingFillsTheCoinPoolUpToTheLiveTrackOnceAndNeverShrinksIt) {
    const std::vector<LevelChunk*> chunks = {Chunk(20.0f, {10})}; // 0.5 × (100 + 80) = 90 coins
    CoinPoolWarmUp::Warm(chunks, 100.0f);                         // no coin pool yet: nothing to fill

    Engine::SceneObject* coinTemplate = runtime.scenes().CreateTemplate("Coin");
    coinTemplate->AddComponent<CoinPickup>();
    auto pool = PoolFactory::Create<CoinPickup>(PoolData{40, coinTemplate});
    CoinPickup::setPool(pool);
    CoinPickup* out =
        CoinPickup::Spawn(pool->Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
    ASSERT_EQ(pool->instanceCount(), 40);

    CoinPoolWarmUp::Warm(chunks, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 90) << "the coins out count towards the live track";
    EXPECT_EQ(pool->inactiveCount(), 89);
    CoinPoolWarmUp::Warm(chunks, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 90);
    CoinPoolWarmUp::Warm({Chunk(20.0f, {1})}, 100.0f);
    EXPECT_EQ(pool->instanceCount(), 90);
    out->Despawn();
}

} // namespace
