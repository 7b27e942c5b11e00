// The obstacle spawner hands its group to the obstacle it spawned.
#include "level/art/ObstacleSpawner.h"

#include "core/pools/PoolFactory.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "interactables/StaticObstacle.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Core::Pools::PooledSceneObject;
using Vellgate::Core::Pools::PoolFactory;
using Vellgate::Interactables::ObjectGroup;
using Vellgate::Interactables::StaticObstacle;
using Vellgate::Level::Art::ObstacleSpawner;

class ObstacleSpawnerTest : public ::testing::Test {
protected:
    // The destructor body runs before the member runtime is destroyed, so the pools are emptied
    // while the engine they belong to still exists.
    ~ObstacleSpawnerTest() override { PoolFactory::ResetForTests(); }
    Engine::Runtime runtime;
};

TEST_F(ObstacleSpawnerTest, TheFirstObstacleSpawnedJoinsTheSpawnersGroup) {
    Engine::SceneObject* root = runtime.scenes().CreateTemplate("Barrier");
    auto* pooled = root->AddComponent<PooledSceneObject>();
    // Two obstacles sit under one template, so the test can tell a group given to the first from
    // one given to both.
    Engine::SceneObject::Create("Model", root->transform())->AddComponent<StaticObstacle>();
    Engine::SceneObject::Create("Other", root->transform())->AddComponent<StaticObstacle>();

    auto* spawner = Engine::SceneObject::Create("Spawner")->AddComponent<ObstacleSpawner>();
    spawner->_objectGroup = ObjectGroup::Third;
    // Spawn comes before Load here, and the call must leave the spawner without an instance.
    spawner->Spawn();
    EXPECT_EQ(spawner->poolObjectInstance(), nullptr) << "not loaded: nothing spawned, no group given";

    spawner->setPooledObjectTemplate(pooled);
    spawner->Load();
    spawner->Spawn();
    ASSERT_NE(spawner->poolObjectInstance(), nullptr);
    std::vector<StaticObstacle*> spawned;
    // The search starts at the spawner and finds the obstacles because the instance hangs below
    // it.
    spawner->sceneObject()->GetComponentsInChildren(spawned, true);
    // An assertion that ends the test, since the lines below index both elements.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0]->objectGroup(), ObjectGroup::Third);
    EXPECT_EQ(spawned[1]->objectGroup(), ObjectGroup::None) << "only the first";
}

} // namespace
