/*
 * Runs the coin spawner and the static obstacle on real scene objects, without a level around
 * them. Both tests follow a component through use and reuse: coins leave a pool and go back to it,
 * and an obstacle is demolished and then initialised again. The coin pool is shared static state,
 * so the fixture clears it after each test.
 */
#include "core/pools/PoolFactory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinSpawner.h"
#include "interactables/Obstacle.h"
#include "interactables/StaticObstacle.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;
using Vellgate::Core::Pools::PoolData;
using Vellgate::Core::Pools::PoolFactory;

class ComponentFixture : public ::testing::Test {
protected:
    // The body runs before the runtime member is destroyed, so the shared pools are dropped while
    // the scene still exists.
    ~ComponentFixture() override {
        CoinPickup::setPool(nullptr);
        PoolFactory::ResetForTests();
    }
    Engine::Runtime runtime;
};

TEST_F(ComponentFixture, CoinSpawnerLaysARowAndPutsBackOnlyWhatIsStillOut) {
    CoinSpawner* withoutPool = SceneObject::Create("Early")->AddComponent<CoinSpawner>();
    withoutPool->SpawnObjects(true);
    EXPECT_EQ(withoutPool->spawnedCount(), 0) << "no coin pool yet: nothing";

    SceneObject* coinTemplate = runtime.scenes().CreateTemplate("Coin");
    coinTemplate->AddComponent<CoinPickup>();
    // Creating the pool is enough for the spawner to find it; the test never calls setPool itself.
    // Of its 4 coins the row takes 3, which leaves 1.
    auto pool = PoolFactory::Create<CoinPickup>(PoolData{4, coinTemplate});
    CoinSpawner* spawner = SceneObject::Create("Row")->AddComponent<CoinSpawner>();
    spawner->_count = 3;
    spawner->_spacing = 2.5f;
    spawner->transform()->setPosition(Vector3(2.0f, 0.0f, 10.0f));
    spawner->SpawnObjects(true);
    ASSERT_EQ(spawner->spawnedCount(), 3);
    EXPECT_EQ(pool->inactiveCount(), 1);

    // Coins hang under the spawner in row order, so child 2 is the third: z = 10 + 2 * 2.5 = 15.
    CoinPickup* collected = spawner->transform()->GetChild(2)->sceneObject()->GetComponent<CoinPickup>();
    EXPECT_EQ(collected->transform()->position(), Vector3(2.0f, 0.0f, 15.0f));
    collected->Despawn(); // the runner picked it up
    EXPECT_EQ(spawner->spawnedCount(), 2);
    // Only the two coins still out may go back: 1 never used + 1 collected + 2 = 4. Returning the
    // collected one again would make 5.
    spawner->DespawnObjects();
    EXPECT_EQ(pool->inactiveCount(), 4) << "each coin went back once";
    spawner->DespawnObjects();
    EXPECT_EQ(pool->inactiveCount(), 4);
}

TEST_F(ComponentFixture, ObstacleDemolitionHidesAndInitRestores) {
    SceneObject* root = SceneObject::Create("Barrier");
    root->transform()->setLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
    auto* collider = root->AddComponent<Engine::BoxCollider>();
    SceneObject* model = SceneObject::Create("Model", root->transform());
    auto* obstacle = root->AddComponent<StaticObstacle>();
    obstacle->_modelRoot = model->transform();
    // Set so that DoDemolish(true), the demolition by physics, applies to this obstacle.
    obstacle->_allowDemolishWithPhysics = true;
    int demolished = 0;
    auto subscription = obstacle->onDemolished().Subscribe([&](Obstacle&) { ++demolished; });

    obstacle->DoInit(nullptr);
    EXPECT_TRUE(obstacle->isInitialized());
    // Moved after the init, so that only a restored position can give (0, 0, 5) at the end.
    root->transform()->setLocalPosition(Vector3(3.0f, 1.0f, 9.0f)); // thrown about by the demolition
    obstacle->DoDemolish(true);
    EXPECT_TRUE(obstacle->isDemolished());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(demolished, 1);

    // Despawning shows the model again at once; the demolished flag, the collider and the position
    // are checked after the next init.
    obstacle->DoChunkDespawned();
    EXPECT_FALSE(obstacle->isInitialized());
    EXPECT_TRUE(model->activeSelf());
    obstacle->DoInit(nullptr);
    EXPECT_FALSE(obstacle->isDemolished());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(root->transform()->localPosition(), Vector3(0.0f, 0.0f, 5.0f));
}

} // namespace
