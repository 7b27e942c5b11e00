/*
 * Follows the rows of a PoolDataCollection from their templates to working pools, and checks that
 * a template in the wrong row is refused. CreatePools fills both the pickup's own static pool and
 * the factory's typed registry. Both outlive a test, so the test that creates pools resets the
 * registry at its start and clears both at its end.
 */
#include "interactables/PoolDataCollection.h"

#include "core/pools/PoolFactory.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinPickup.h"
#include "interactables/HackBallSceneObject.h"

#include <gtest/gtest.h>

using namespace Vellgate::Interactables;
using Vellgate::Core::Pools::PoolFactory;

namespace {

// A coin and a hack-ball template.
struct Templates {
    // The member initialisers have already made both templates when this body adds their
    // components.
    Templates() {
        Engine::Console::setEcho(false);
        coin->AddComponent<CoinPickup>();
        ball->AddComponent<HackBallSceneObject>();
    }
    // Must stay declared before the two templates, whose initialisers call into it.
    Engine::Runtime runtime;
    Engine::SceneObject* coin = runtime.scenes().CreateTemplate("Coin");
    Engine::SceneObject* ball = runtime.scenes().CreateTemplate("HackBall");
};

TEST(PoolDataCollectionTest, CreatePoolsSetsClassPoolsPreloadsAndDespawnRaises) {
    PoolFactory::ResetForTests();
    Templates t;
    auto* coin = t.coin;
    auto* ball = t.ball;

    PoolDataCollection collection;
    // allocCount is the number of instances made in advance: 4 here shows up below as 4 inactive
    // coins.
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
    // Get takes one of the 4 coins, leaving 3, and Despawn puts it back, so the count is 4 again.
    EXPECT_EQ(CoinPickup::pool()->inactiveCount(), 4);
    EXPECT_THROW(collection.CreatePools(), Engine::ArgumentError) << "the typed hack-ball pool exists already";
    CoinPickup::setPool(nullptr);
    PoolFactory::ResetForTests();
}

// A row is refused only when its template lacks the row's pickup class; a
// row without a template is left to the pool's own error.
TEST(PoolDataCollectionTest, CheckTemplatesRefusesARowWhoseTemplateLacksItsClass) {
    Templates t;
    auto* coin = t.coin;
    auto* ball = t.ball;

    PoolDataCollection collection;
    EXPECT_NO_THROW(collection.CheckTemplates()) << "no templates at all";
    collection._coinPool.template_ = coin;
    collection._hackBallSceneObjectPool.template_ = ball;
    EXPECT_NO_THROW(collection.CheckTemplates());
    // The coin template carries CoinPickup, which satisfies its own row but not this one. The
    // message names the template, the row and the component that was looked for.
    collection._fiveCoinPool.template_ = coin;
    try {
        collection.CheckTemplates();
        ADD_FAILURE() << "a coin template in the five-coin row";
    } catch (const Engine::InvalidDataError& e) {
        EXPECT_STREQ(e.what(),
                     "PoolDataCollection: the template Coin of _fiveCoinPool has no FiveCoinPickup component");
    }
}

} // namespace
