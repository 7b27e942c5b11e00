#include "core/pools/PoolFactory.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "interactables/CoinPickup.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/PoolDataCollection.h"

#include <gtest/gtest.h>

using namespace Vellgate::Interactables;
using Vellgate::Core::Pools::PoolFactory;

namespace {

TEST(PoolDataCollectionTest, CreatePoolsSetsClassPoolsPreloadsAndDespawnRaises) {
    Engine::Console::setEcho(false);
    PoolFactory::ResetForTests();
    Engine::Runtime runtime;
    auto* coin = runtime.scenes().CreateTemplate("Coin");
    coin->AddComponent<CoinPickup>();
    auto* ball = runtime.scenes().CreateTemplate("HackBall");
    ball->AddComponent<HackBallSceneObject>();

    PoolDataCollection collection;
    collection._coinPool.allocCount = 4;
    collection._coinPool.template_ = coin;
    collection._hackBallSceneObjectPool.allocCount = 1;
    collection._hackBallSceneObjectPool.template_ = ball;
    collection.CreatePools();

    ASSERT_TRUE(CoinPickup::pool());
    EXPECT_EQ(CoinPickup::pool()->inactiveCount(), 4);
    EXPECT_EQ(PoolFactory::GetTypedPool<HackBallSceneObject>()->inactiveCount(), 1);

    int despawned = 0;
    auto sub = CoinPickup::despawned().Subscribe([&](CoinPickup&) { ++despawned; });
    auto* c = CoinPickup::pool()->Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    c->Despawn();
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(CoinPickup::pool()->inactiveCount(), 4);
    EXPECT_THROW(collection.CreatePools(), Engine::ArgumentError) << "the typed hack-ball pool exists already";
    CoinPickup::setPool(nullptr);
    PoolFactory::ResetForTests();
}

} // namespace
