// The test scenes' drivers: a swipe trigger entered twice within a second
// of game time fires once, the random tester with equal interval ends
// swipes at that interval, the path stress tester probes through the frame
// its path ends and no further, the ad spawner's two clicks spawn and
// return one billboard, and the benchmark collider is solid only while a
// benchmark run is on. Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "debug/TestDrivers.h"

#include "BenchmarkFakes.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "debug/DesignCalculator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/paths/LinePath.h"
#include "run/input/IInputSimulation.h"
#include "run/level/AdSpace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

constexpr const char* TestDriversScene = "Development/Scenes/TestDrivers";
constexpr const char* DesignCalculatorAsset = "Development/Debug/DesignCalculator";

using Testing::Swipes;

class TestDriversTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        Core::App::RoutineUtil::ResetForTests();
        // No ad session: billboards show their placeholder.
        Run::Level::AdSpace::ResetTypeForTests();
        // No service of an earlier start-up reaches the drivers.
        MovementTrigger::InitializeType({});
        BenchmarkHelper::InitializeType({});
        GameTimeUpdater::InitializeType({});
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
    }
    void TearDown() override {
        MovementTrigger::InitializeType({});
        BenchmarkHelper::InitializeType({});
        GameTimeUpdater::InitializeType({});
        runtime.reset();
        Core::Pools::PoolFactory::ResetForTests();
        Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
        Engine::Console::Reset();
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            runtime->RunFrame();
    }

    Level::Paths::LinePath* Path(const char* name, float x, float length) {
        auto* path = runtime->scenes().CreateObject(name)->AddComponent<Level::Paths::LinePath>();
        path->points = {Level::Paths::PathPoint({x, 0.0f, 0.0f}), Level::Paths::PathPoint({x, 0.0f, length})};
        return path;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Swipes swipes;
};

TEST_F(TestDriversTest, ATriggerEnteredTwiceWithinASecondFiresOnce) {
    MovementTrigger::InitializeType([this] { return &swipes; });
    Engine::SceneObject* gate = runtime->scenes().CreateObject("Gate");
    auto* trigger = gate->AddComponent<MovementTrigger>();
    trigger->_movementDirection = Run::Input::SwipeDirection::Left;
    Engine::SceneObject* runner = runtime->scenes().CreateObject("Runner");
    auto* body = runner->AddComponent<Engine::BoxCollider>();
    Engine::SceneObject* sensor = runtime->scenes().CreateObject("Sensor");
    auto* otherTrigger = sensor->AddComponent<Engine::BoxCollider>();
    otherTrigger->setIsTrigger(true);
    runtime->RunFrame();

    trigger->OnTriggerEnter(*otherTrigger);
    EXPECT_TRUE(swipes.made.empty());
    trigger->OnTriggerEnter(*body);
    RunFor(0.5);
    trigger->OnTriggerEnter(*body);
    ASSERT_EQ(swipes.made.size(), 1u);
    EXPECT_EQ(swipes.made[0].second, Run::Input::SwipeDirection::Left);
    RunFor(0.6);
    EXPECT_TRUE(gate->activeSelf());
    trigger->OnTriggerEnter(*body);
    EXPECT_EQ(swipes.made.size(), 2u);
}

TEST_F(TestDriversTest, TheRandomTesterWithAnEqualIntervalSwipesAtIt) {
    Engine::SceneObject* object = runtime->scenes().CreateObject("Tester");
    auto* tester = object->AddComponent<RandomInputTester>();
    tester->_inputIntervalMinMax = {0.5f, 0.5f};
    tester->_currentInputWait = 0.5f;
    tester->_inputHandler = &swipes;
    RunFor(2.1);
    ASSERT_EQ(swipes.made.size(), 4u);
    for (std::size_t i = 1; i < swipes.made.size(); ++i)
        EXPECT_NEAR(swipes.made[i].first - swipes.made[i - 1].first, 0.5 + 1.0 / 60.0, 0.02) << i;
}

TEST_F(TestDriversTest, TheStressTesterProbesThroughTheFrameItsPathEndsAndNoFurther) {
    std::vector<std::string> errors;
    int probes = 0;
    auto listening = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
            if (message.find("Abs dot product") != std::string::npos) ++probes;
        });
    // Three steps of 0.137 reach the end of the first path (0.4 long); the
    // lane 1 to its left is beside every probe, the far one is out of reach.
    Level::Paths::LinePath* lane = Path("Lane", 0.0f, 0.4f);
    Level::Paths::LinePath* left = Path("Left", -1.0f, 0.4f);
    Level::Paths::LinePath* far = Path("Far", 30.0f, 0.4f);
    auto* tester = runtime->scenes().CreateObject("Tester")->AddComponent<PathChangeStressTester>();
    tester->_paths = {lane, left, far};
    tester->_testCube2 = runtime->scenes().CreateObject("Cube2")->transform();
    runtime->RunFrame();
    runtime->RunFrame();
    runtime->RunFrame();
    EXPECT_TRUE(tester->_endReached);
    runtime->RunFrame();
    runtime->RunFrame();

    // Each probing frame: the first path itself (1 away, straight across)
    // and its left neighbour beside the probe, the far one missing.
    EXPECT_EQ(probes, 3 * 2);
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors)
        EXPECT_NE(error.find("Couldn't find closest point on Far from ("), std::string::npos) << error;
    EXPECT_FLOAT_EQ(tester->_testCube2->position().x, -1.0f);
    EXPECT_FLOAT_EQ(tester->_testCube2->position().z, 0.4f);
}

TEST_F(TestDriversTest, TwoClicksOnTheAdSpawnerSpawnAndReturnOneBillboard) {
    Engine::SceneObject* billboard = runtime->scenes().CreateObject("Billboard");
    auto* adTemplate = billboard->AddComponent<Run::Level::AdSpace>();
    Engine::SceneObject* anchor = runtime->scenes().CreateObject("Anchor");
    anchor->transform()->setPosition({2.0f, 3.0f, 4.0f});
    auto* spawner = runtime->scenes().CreateObject("Spawner")->AddComponent<InGameAdTest>();
    spawner->adTemplate = adTemplate;
    spawner->anchor = anchor->transform();
    runtime->RunFrame();

    spawner->OnMouseDown();
    Run::Level::AdSpace* spawned = spawner->_instance;
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(spawned, adTemplate);
    EXPECT_TRUE(spawned->sceneObject()->activeSelf());
    EXPECT_EQ(spawned->transform()->parent(), anchor->transform());
    EXPECT_FLOAT_EQ(spawned->transform()->position().y, 3.0f);
    runtime->RunFrame();

    spawner->OnMouseDown();
    EXPECT_EQ(spawner->_instance, nullptr);
    EXPECT_FALSE(spawned->sceneObject()->activeSelf()) << "back in its pool";
    const auto pool = Core::Pools::PoolFactory::GetPoolForTemplate<Run::Level::AdSpace>(billboard);
    EXPECT_EQ(pool->instanceCount(), 1);
}

TEST_F(TestDriversTest, TheBenchmarkColliderIsSolidOnlyWhileABenchmarkRunIsOn) {
    bool benchmarkRun = true;
    BenchmarkHelper::InitializeType([&benchmarkRun] { return benchmarkRun; });
    Engine::SceneObject* barrier = runtime->scenes().CreateObject("Barrier");
    barrier->SetActive(false);
    auto* box = barrier->AddComponent<Engine::BoxCollider>();
    box->setIsTrigger(true);
    barrier->AddComponent<BenchmarkHelper>();
    barrier->SetActive(true);
    EXPECT_FALSE(box->isTrigger());
    barrier->SetActive(false);
    EXPECT_TRUE(box->isTrigger()) << "disabled: back to its normal role";
    benchmarkRun = false;
    barrier->SetActive(true);
    EXPECT_TRUE(box->isTrigger());
}

// The development content's test scene places the drivers over two lanes:
// built from the real content, the stress tester probes the lanes beside
// each other frame after frame without an error, the ad spawner's clicks
// take a billboard of the real template under its anchor and put it back,
// and the designers' calculator asset keeps an overshooting ease in range.
TEST_F(TestDriversTest, TheTestSceneOfTheDevelopmentContentRunsItsDrivers) {
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(TestSupport::SourcePath("content"), &registry);
    App::Root::RegisterGameTypes(registry, database.components());
    std::vector<std::string> errors;
    int probes = 0;
    auto listening = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(message);
            if (message.find("Abs dot product") != std::string::npos) ++probes;
        });
    Engine::SceneObject* scene = runtime->scenes().CreateObject("TestScene");
    database.BuildSceneUnder(TestDriversScene, *scene->transform());
    for (const char* name : {"PathChangeStressTester", "MovementTrigger", "RandomInputTester", "GameTimeUpdater"})
        EXPECT_NE(scene->transform()->Find(name), nullptr) << name;
    RunFor(0.1);
    EXPECT_EQ(probes, 2 * 6) << "two lanes probed in each of six frames";
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto* spawner = Engine::SceneObject::FindObjectOfType<InGameAdTest>(true);
    ASSERT_NE(spawner, nullptr);
    spawner->OnMouseDown();
    ASSERT_NE(spawner->_instance, nullptr);
    EXPECT_EQ(spawner->_instance->transform()->parent(), spawner->anchor);
    spawner->OnMouseDown();
    EXPECT_EQ(spawner->_instance, nullptr);

    auto calculator = database.Load<DesignCalculator>(DesignCalculatorAsset);
    ASSERT_NE(calculator, nullptr);
    calculator->_easingType = Core::Util::Easings::Functions::BackEaseOut;
    calculator->Calculate();
    EXPECT_GE(calculator->result, calculator->start);
    EXPECT_LE(calculator->result, calculator->end);
}

} // namespace
} // namespace Vellgate::Debug

#endif
