// The demolition box ahead of the runner and the scores of demolished
// obstacles by size class.
#include "engine/loop/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/ObstacleDemolisher.h"
#include "interactables/StaticObstacle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// ObstacleAt builds a probe and Query runs the demolisher over the world, so the tests judge by
// the obstacles that come back and the colliders hit. Members are destroyed in reverse order, so
// the runtime outlives the other two.
class ObstacleDemolisherTest : public ::testing::Test {
protected:
    // An obstacle with a small box collider (0.2 across) on a child.
    StaticObstacle* ObstacleAt(Vector3 position, int layer = 0) {
        SceneObject* root = SceneObject::Create("Obstacle");
        root->transform()->setPosition(position);
        SceneObject* part = SceneObject::Create("Part", root->transform());
        // The layer goes on the collider's object, not on the root; the mask test below relies on
        // that object being the one compared.
        part->setLayer(layer);
        part->AddComponent<Engine::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
        // The obstacle sits on the parent of the collider, so the demolisher has to get from a hit
        // collider up to its obstacle.
        return root->AddComponent<StaticObstacle>();
    }
    const std::vector<Obstacle*>& Query(Vector3 direction = {0, 0, 1}, std::uint32_t mask = ~0u) {
        return demolisher.GetDemolishableObstacles({0, 0, 0}, direction, 20.0f, 10.0f, mask);
    }

    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
    ObstacleDemolisher demolisher;
};

TEST_F(ObstacleDemolisherTest, TheBoxIsTenWideHeightTallAndDistanceLongAhead) {
    struct Case {
        Vector3 at;
        bool found;
    };
    // From (0, 0, 0) along +z, distance 20, height 10: x within 5, y from 0
    // to 10, z from 0 to 20 (each probe is 0.2 across).
    const Case cases[] = {
        {{4.8f, 5, 10}, true}, {{5.3f, 5, 10}, false},  {{-4.8f, 5, 10}, true},
        {{0, 9.8f, 10}, true}, {{0, 10.3f, 10}, false}, {{0, -0.3f, 10}, false},
        {{0, 5, 19.8f}, true}, {{0, 5, 20.3f}, false},  {{0, 5, -0.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << " " << c.at.y << " " << c.at.z);
        StaticObstacle* obstacle = ObstacleAt(c.at);
        const std::vector<Obstacle*>& found = Query();
        EXPECT_EQ(found.size(), c.found ? 1u : 0u);
        Engine::Object::Destroy(obstacle->sceneObject());
        // Along +x the same spot turned a quarter is inside exactly when it was.
        StaticObstacle* turned = ObstacleAt({c.at.z, c.at.y, -c.at.x});
        // (4.8, 5, 10) becomes (10, 5, -4.8): 10 ahead along +x and 4.8 to the side, so the
        // expected result carries over.
        EXPECT_EQ(Query({1, 0, 0}).size(), c.found ? 1u : 0u);
        Engine::Object::Destroy(turned->sceneObject());
    }
}

TEST_F(ObstacleDemolisherTest, OneEntryPerObstacleOnlyOnTheMaskAndAtMostSixtyFourColliders) {
    StaticObstacle* twice = ObstacleAt({0, 1, 5});
    SceneObject* second = SceneObject::Create("Second part", twice->transform());
    second->AddComponent<Engine::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    StaticObstacle* masked = ObstacleAt({1, 1, 5}, 3);
    EXPECT_EQ(Query(), (std::vector<Obstacle*>{twice, masked})) << "two colliders, one entry";
    // Colliders are counted here, not obstacles: two on the first and one on the second.
    EXPECT_EQ(demolisher.hitCount(), 3);
    // The mask has one bit per layer, so 1 << 3 keeps layer 3 and leaves out the parts on layer 0.
    EXPECT_EQ(Query({0, 0, 1}, 1u << 3), (std::vector<Obstacle*>{masked}));
    EXPECT_TRUE(Query({0, 0, -1}).empty()) << "nothing behind";

    // At x = -3 and z from 0.25 to 17.5 all 70 lie inside the box, which then holds 73 colliders,
    // more than the limit of 64.
    for (int i = 0; i < 70; ++i)
        ObstacleAt({-3, 1, 0.25f * static_cast<float>(i + 1)});
    EXPECT_EQ(Query().size(), 63u) << "the first 64 colliders: the two obstacles' three and 61 more";
    EXPECT_EQ(demolisher.hitCount(), ObstacleDemolisher::OverlapCount);
}

class DemolishableObstacleDataTest : public ::testing::Test {
protected:
    // Console messages are collected so that a test can check both an error and its absence; echo
    // is off to keep expected errors out of the output.
    DemolishableObstacleDataTest() {
        Engine::Console::setEcho(false);
        _messages = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    std::vector<std::string> messages;
    // Declared after messages and so destroyed before it: the handler's target outlives the
    // subscription.
    Engine::Subscription _messages;
};

TEST_F(DemolishableObstacleDataTest, ValidationAddsMissingTypesAtTheFallBackAndDropsUnknownOnes) {
    DemolishableObstacleData data;
    // Dropping type 7 and appending Small and Ignored turns three entries into four: Big 100, Big
    // 80, Small, Ignored.
    data._demolishableObstacleTypeScores = {{DemolishableObstacleTypes::Big, 100},
                                            {static_cast<DemolishableObstacleTypes>(7), 5},
                                            {DemolishableObstacleTypes::Big, 80}};
    data.ValidateDemolishableTypesScores();
    ASSERT_EQ(data._demolishableObstacleTypeScores.size(), 4u);
    EXPECT_EQ(data._demolishableObstacleTypeScores[1].obstacleType, DemolishableObstacleTypes::Big)
        << "two entries of one type both stay";
    EXPECT_EQ(data._demolishableObstacleTypeScores[2].obstacleType, DemolishableObstacleTypes::Small);
    EXPECT_EQ(data._demolishableObstacleTypeScores[3].obstacleType, DemolishableObstacleTypes::Ignored);
    EXPECT_FLOAT_EQ(data.GetScore(DemolishableObstacleTypes::Small), 50.0f) << "the fall-back score";
    EXPECT_FLOAT_EQ(data.GetScore(DemolishableObstacleTypes::Big), 100.0f) << "the first entry wins";
    EXPECT_TRUE(messages.empty());
}

TEST_F(DemolishableObstacleDataTest, ATypeWithoutAnEntryScoresZeroWithAnError) {
    DemolishableObstacleData data;
    // ValidateDemolishableTypesScores is not called, so Big stays missing and the lookup itself
    // has to cope.
    data._demolishableObstacleTypeScores = {{DemolishableObstacleTypes::Small, 50}};
    EXPECT_FLOAT_EQ(data.GetScore(DemolishableObstacleTypes::Big), 0.0f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No score for demolishable obstacle type"), std::string::npos) << messages[0];
}

} // namespace
